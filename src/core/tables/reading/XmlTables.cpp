/*
 * Reads the XML tables into `GameTables`. `ReadTable` parses a file, checks its root and hands
 * each row element to a reader function, which copies the attributes into a record and may read
 * nested rows the same way. Readers get an `Element`, which pairs a node with its file so that any
 * fault can be placed in the text. Waves and stages are also checked against tables loaded
 * earlier, so the CSV sheets and the records derived from them must be in place first.
 */
#include "core/tables/reading/XmlTables.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/tables/GameTables.h"
#include "core/tables/reading/Field.h"
#include "core/tables/reading/TableFile.h"

namespace Vask {
namespace {

/// An element of a table's document. All data lies in attributes; an absent one is 0 or empty.
class Element {
 public:
  // The name is a `std::string` because some names are put together at run time, as in
  // `ReadCardGrowth`.
  struct Attribute {
    std::string name;
    Field field;
  };

  // Holds a reference to the file and a handle into the parsed document, so both must outlive the
  // element.
  Element(const TableFile& file, pugi::xml_node node) : file_(file), node_(node) {}

  void Read(std::initializer_list<Attribute> attributes) const {
    for (const auto& [name, field] : attributes) {
      // A missing attribute gives an empty handle whose value is "", which parses as blank. Unlike
      // an absent JSON key, it therefore overwrites a number with 0.
      const std::string problem = field.Parse(name, node_.attribute(name.c_str()).value());
      if (!problem.empty()) throw Error(problem);
    }
  }

  /// The records of the `row` elements inside the child `wrapper`.
  template <class Reader>
  auto ReadRows(const char* wrapper, const char* row, Reader read) const {
    std::vector<decltype(read(*this))> records;
    // A missing wrapper gives a null node without children, hence an empty list and no error.
    // Children with another name are skipped, and document order is kept.
    for (const pugi::xml_node child : node_.child(wrapper).children(row)) records.push_back(read({file_, child}));
    return records;
  }

  // The offset is that of the element, so a fault in an attribute is reported at the element that
  // holds it.
  TableError Error(std::string_view problem) const { return file_.ErrorAt(node_.offset_debug(), problem); }

 private:
  const TableFile& file_;
  pugi::xml_node node_;
};

/// The names of a table's file and of the three levels of its document.
struct Layout {
  const char* file;
  const char* root;
  const char* wrapper;
  const char* row;
};

template <class Reader>
auto ReadTable(const std::filesystem::path& assetDir, const Layout& layout, Reader read) {
  // The file and the document live until the end of this function, longer than the elements that
  // refer to them. The records must hold copies, not pointers into the document.
  const TableFile file(assetDir, layout.file);
  pugi::xml_document document;
  // `load_buffer` parses a copy of its own, which leaves `file.text` intact for counting lines.
  // Naming the encoding rules out detection and conversion, so the parser's offsets fit that text.
  const auto parsed =
      document.load_buffer(file.text.data(), file.text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) throw file.ErrorAt(parsed.offset, parsed.description());

  const Element root(file, document.document_element());
  // The `string_view` makes this compare characters; two plain `const char*` would compare
  // addresses.
  if (std::string_view(document.document_element().name()) != layout.root) {
    throw root.Error(fmt::format("the root element must be {}", layout.root));
  }
  return Table(root.ReadRows(layout.wrapper, layout.row, read));
}

/// Makes a row reader refuse an id that it has seen before.
template <class Reader>
auto WithUniqueIds(Reader read) {
  // The closure owns the set of ids and is `mutable` so that the set can grow. Each call of
  // `WithUniqueIds` starts an empty set, and `ReadRows` uses one reader for all its rows, so ids
  // are unique within one table.
  return [read, seen = std::set<int>()](const Element& element) mutable {
    auto record = read(element);
    // `insert` answers false for an id already present. A missing id counts as 0, so a second row
    // without one is refused too.
    if (!seen.insert(record.id).second) throw element.Error(fmt::format("the id {} is used twice", record.id));
    return record;
  };
}

CardGrowthInfo ReadCardGrowth(const Element& element) {
  CardGrowthInfo growth;
  element.Read({{"classLevel", growth.classLevel_}, {"gainExp", growth.gainExp_}});
  // The order must follow `CardGrade`, whose values index the arrays: grade 2 reads "heroNeedCnt"
  // into `nextLevelNeedCnt[2]`.
  const std::array<std::string, CardGrade::MAX> grades = {"normal", "rare", "hero", "legend"};
  for (int grade = 0; grade < CardGrade::MAX; ++grade) {
    element.Read({{grades[grade] + "NeedCnt", growth.nextLevelNeedCnt[grade]},
                  {grades[grade] + "NeedMoney", growth.nextLevelNeedMoney[grade]},
                  {grades[grade] + "CriticalDamage", growth.criticalDamage[grade]}});
  }
  return growth;
}

/// A record whose enemies, or whose boss, the tables lack would hold its battle for ever.
void CheckEnemies(const WaveInfo& wave, const Element& element, const GameTables& tables) {
  const WaveEnemyInfo* enemies = tables.GetWaveEnemyInfo(wave.enemyId_);
  if (enemies == nullptr) {
    throw element.Error(fmt::format("the enemies {} need a row in the wave enemy table", wave.enemyId_));
  }
  // Other wave types need only the enemies' row; their `bossGeneralId_` is not checked here.
  if (wave.bossType_ != WaveInfo::kBosses) return;
  const int boss = enemies->bossGeneralId_;
  // The same id is looked up in both tables, and a row in just one of them is not enough.
  if (tables.GetBoss(boss) == nullptr || tables.GetGeneral(boss) == nullptr) {
    throw element.Error(fmt::format("the boss {} of the enemies {} needs a row in the boss and the general table", boss,
                                    wave.enemyId_));
  }
}

/// Whether a general or a history stage plays these waves.
bool PlayedAsStage(int stageWaveId, const GameTables& tables) {
  // Both kinds of stage row have a `WaveId`, so one generic lambda serves the two tables.
  const auto plays = [stageWaveId](const auto& stage) { return stage.WaveId == stageWaveId; };
  return std::ranges::any_of(tables.g_stageGeneralExcel, plays) || std::ranges::any_of(tables.g_stageStoryExcel, plays);
}

/// A stage ends with a boss on each lane: the general of its first record's enemies, in a boss row drawn by chance.
/// One the tables lack would hold the stage for ever.
void CheckStageBosses(const StageWaveInfo& stage, const Element& element, const GameTables& tables) {
  // The empty check must come first, since `front()` below needs a wave. Waves that no stage
  // refers to are let through without these checks.
  if (stage.waveList_.empty() || !PlayedAsStage(stage.id_, tables)) return;
  const WaveEnemyInfo* enemies = tables.GetWaveEnemyInfo(stage.waveList_.front().enemyId_);
  // `ReadWave` has already refused a wave without enemies, so the null test only guards the
  // access.
  if (enemies != nullptr && tables.GetGeneral(enemies->bossGeneralId_) == nullptr) {
    throw element.Error(fmt::format("the boss {} of the stage waves {} needs a row in the general table",
                                    enemies->bossGeneralId_, stage.id_));
  }
  // Any of these ids may be drawn, so each one from 1 to `kDrawnCount` must exist, whichever boss
  // the waves name.
  for (int id = 1; id <= BossEntity::kDrawnCount; ++id) {
    if (tables.GetBoss(id) == nullptr) {
      throw element.Error(fmt::format("the stage waves {} need the bosses 1 to {} in the boss table", stage.id_,
                                      BossEntity::kDrawnCount));
    }
  }
}

WaveInfo ReadWave(const Element& element, const GameTables& tables) {
  WaveInfo wave;
  element.Read({{"bossType", wave.bossType_},
                {"enemyId", wave.enemyId_},
                {"startHp", wave.startHp_},
                {"increaseHp", wave.increaseHp_},
                {"moveSpeedUpValue", wave.moveSpeedUpValue_},
                {"waveEndType", wave.waveEndType_},
                {"middleBossSpawnCnt", wave.middleBossSpawnCnt_},
                {"waveCnt", wave.waveCnt_},
                {"ruleType", wave.ruleType_}});
  // Runs after the read because it needs `enemyId_` and `bossType_`.
  CheckEnemies(wave, element, tables);
  return wave;
}

StageWaveInfo ReadStage(const Element& element, const GameTables& tables) {
  StageWaveInfo stage;
  element.Read({{"id", stage.id_},
                {"nameLocalId", stage.nameLocalId_},
                {"descLocalId", stage.descLocalId_},
                {"modeType", stage.modeType_},
                {"waveDelayTime", stage.waveDelayTime_},
                {"waveIntervalTime", stage.waveIntervalTime_},
                {"backgoundIndex", stage.backgoundIndex_}});
  // The waves are read and checked one by one, so a bad wave is reported at its own element before
  // the stage as a whole is checked.
  stage.waveList_ =
      element.ReadRows("Waves", "Wave", [&tables](const Element& wave) { return ReadWave(wave, tables); });
  // Needs both the id and the wave list filled in.
  CheckStageBosses(stage, element, tables);
  return stage;
}

EffectInfo ReadEffect(const Element& element) {
  EffectInfo effect;
  element.Read({{"id", effect.id_},
                {"type", effect.type_},
                {"soundId", effect.soundId_},
                {"resourceName", effect.resourceName_},
                {"effectPoolIndex", effect.effectPoolIndex_},
                {"addParent", effect.addParent_},
                {"aniName", effect.aniName_}});
  return effect;
}

SoundInfo ReadSound(const Element& element) {
  SoundInfo sound;
  element.Read({{"id", sound.id}, {"type", sound.type}, {"resourceName", sound.resourceName}});
  return sound;
}

// Two names differ from the record: the attribute "value" fills `productValue`.
ShopProductInfo ReadProduct(const Element& element) {
  ShopProductInfo product;
  element.Read({{"productType", product.productType}, {"value", product.productValue}, {"cnt", product.cnt}});
  return product;
}

ShopInfo ReadShop(const Element& element) {
  ShopInfo shop;
  element.Read({{"id", shop.id},
                {"nameLocalId", shop.nameLocalId},
                {"category", shop.category},
                {"condition", shop.condition},
                {"rank", shop.rank},
                {"limit", shop.limit},
                {"limitCnt", shop.limitCnt},
                {"displayRate", shop.displayRate},
                {"priceType", shop.priceType},
                {"price", shop.price},
                {"imgName", shop.imgName},
                {"imgFaceName", shop.imgFaceName}});
  // A shop without a `Products` element gets an empty list.
  shop.productList = element.ReadRows("Products", "Product", ReadProduct);
  return shop;
}

TutorialPhaseInfo ReadPhase(const Element& element) {
  TutorialPhaseInfo phase;
  element.Read({{"msgLocalId", phase.msgLocalId},
                {"soundId", phase.soundId},
                {"charIndex", phase.charIndex},
                {"faceIcon", phase.faceIcon},
                {"touchMaskName", phase.touchMaskName},
                {"maskAnchor", phase.maskAnchor},
                {"nextType", phase.nextType},
                {"uiObjectIndex", phase.uiObjectIndex}});
  return phase;
}

TutorialInfo ReadTutorial(const Element& element) {
  TutorialInfo tutorial;
  element.Read({{"id", tutorial.id}, {"charLocalId", tutorial.charLocalId}});
  // The phases keep the order of the document.
  tutorial.phaseList_ = element.ReadRows("Phases", "Phase", ReadPhase);
  return tutorial;
}

GachaDropRateInfo ReadDropRate(const Element& element) {
  GachaDropRateInfo rate;
  // The attribute "rate" fills `dropRate`.
  element.Read({{"cnt", rate.cnt}, {"typeCnt", rate.typeCnt}, {"rate", rate.dropRate}});
  return rate;
}

GachaDropBoxInfo ReadDropBox(const Element& element) {
  GachaDropBoxInfo box;
  element.Read({{"id", box.id}, {"silver", box.silver}});
  box.gachaRateList = element.ReadRows("GachaRates", "GachaRate", ReadDropRate);
  return box;
}

}  // namespace

void ReadXmlTables(const std::filesystem::path& assetDir, GameTables& tables) {
  // Each table is assigned only when its whole file has been read, so a fault leaves the tables
  // read before it filled and its own untouched.
  const auto read = [&](const Layout& layout, auto readRow) { return ReadTable(assetDir, layout, readRow); };
  tables.g_cardGrowthTable =
      read({"ZVOL_CardGrowthTable.xml", "CardGrowthList", "CardGrowths", "CardGrowth"}, ReadCardGrowth);
  // The reader looks into `tables` while this table is being built, but only at those filled from
  // the sheets.
  tables.g_stageWaveTable = read({"ZVOL_WaveTable.xml", "WaveList", "Stages", "Stage"},
                                 [&tables](const Element& stage) { return ReadStage(stage, tables); });
  tables.g_effectTable = read({"ZVOL_EffectTable.xml", "EffectList", "Effects", "Effect"}, ReadEffect);
  // Element names are case-sensitive, and the rows of this file are written "sound" in lower case.
  tables.g_soundTable = read({"SoundTable.xml", "SoundList", "Sounds", "sound"}, WithUniqueIds(ReadSound));
  tables.g_ShopTable = read({"ZVOL_ShopTable.xml", "ShopList", "Shops", "Shop"}, ReadShop);
  // The rows here are named "Step"; each is one tutorial with phases of its own.
  tables.g_tutorialTable =
      read({"TutorialTable.xml", "TutorialList", "Tutorials", "Step"}, WithUniqueIds(ReadTutorial));
  tables.g_GachaDropInfoTable =
      read({"GachaDropRateTable.xml", "GachaDropRateList", "GachaDropRates", "GachaBox"}, ReadDropBox);
}

}  // namespace Vask
