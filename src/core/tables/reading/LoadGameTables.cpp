/*
 * Builds the complete set of game tables from CSV sheets and XML files. Each sheet is read into a
 * table of rows, some with a check or completion step per row. Three of these tables are then
 * converted into records of another shape, and one list of pointers is picked out of the generals.
 * The XML tables come last because their checks look up rows in what was loaded before. The first
 * fault throws, so the caller gets either a full set or none.
 */
#include "core/tables/TableReading.h"
#include "core/tables/reading/CsvSheet.h"
#include "core/tables/reading/XmlTables.h"

namespace Vask {
namespace {

/// Reads a sheet into a table. `finish`, if given, sees each row with its place, to check or complete it.
struct SheetReader {
  // The row type supplies both the column names and the fields, and `ReadRow` matches them by
  // position. `finish` runs once its row is filled, while the sheet is still there to place an
  // error.
  template <class Row>
  void operator()(const std::string& name, Table<Row>& table,
                  void (*finish)(Row&, const CsvSheet&, std::size_t) = nullptr) const {
    const CsvSheet sheet(TableFile(assetDir, name + ".csv"), SplitColumnNames(Row::kColumnNames));
    // `RowCount` leaves out the header, so row 0 is the first line of data.
    std::vector<Row> rows(sheet.RowCount());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      sheet.ReadRow(i, FieldsOf(rows[i]));
      if (finish != nullptr) finish(rows[i], sheet, i);
    }
    // The table is replaced only after each row has passed; a throw before this leaves it as it
    // was.
    table = Table(std::move(rows));
  }

  // Held by reference, so the path must outlive the reader.
  const std::filesystem::path& assetDir;
};

// These two index arrays all over the game.
void CheckGeneral(GeneralEntity& general, const CsvSheet& sheet, std::size_t row) {
  // `MAX` itself is out of range. A blank cell reads as 0 and passes.
  if (general.nation < 0 || general.nation >= NationType::MAX)
    throw sheet.ErrorAt(row, "nation", "nation must be 0 to 4");
  if (general.rank < 0 || general.rank >= CardGrade::MAX) throw sheet.ErrorAt(row, "rank", "rank must be 0 to 3");
}

void CompleteCouple(GeneralCoupleInfo& couple, const CsvSheet& sheet, std::size_t row) {
  // Gathers the five id columns into one list, which the check below also uses for its upper limit
  // of 5. `std::ssize` keeps that comparison signed.
  couple.generalIds_ = {couple.GeneralID1, couple.GeneralID2, couple.GeneralID3, couple.GeneralID4, couple.GeneralID5};
  if (couple.coupleCnt < 2 || couple.coupleCnt > std::ssize(couple.generalIds_)) {
    throw sheet.ErrorAt(row, "coupleCnt", "a couple has two to five members");
  }
}

void CheckSkill(SkillEntity& skill, const CsvSheet& sheet, std::size_t row) {
  // `ToRecord` reads items 0 and 1 of both lists without a check of its own, so a shorter list
  // must be refused here. Further items are accepted but not carried over.
  if (skill.functionIconName.size() < 2) throw sheet.ErrorAt(row, "functionIconName", "a skill needs two icons");
  if (skill.functionLocalId.size() < 2) throw sheet.ErrorAt(row, "functionLocalId", "a skill needs two text ids");
}

// Each call fills its own table and looks at no other, so the order of the sheets is free. What
// matters is that they are all read before the derived tables and the XML.
void ReadSheets(const std::filesystem::path& assetDir, GameTables& tables) {
  const SheetReader read{assetDir};
  read("LocalTextExcel", tables.g_localTextExcel);
  read("ZVOL_GeneralExcel", tables.g_generalExcel, CheckGeneral);
  read("ZVOL_BossExcel", tables.g_bossExcel);
  read("ZVOL_StageGeneralExcel", tables.g_stageGeneralExcel);
  read("ZVOL_StageStoryExcel", tables.g_stageStoryExcel);
  read("ZVOL_RewardExcel", tables.g_rewardExcel);
  read("ZVOL_MissionExcel", tables.g_missionExcel);
  read("ZVOL_AchieveExcel", tables.g_achieveExcel);
  read("ZVOL_GeneralStageRewardExcel", tables.g_generalStageRewardExcel);
  read("ZVOL_PvpTierExcel", tables.g_pvpTierExcel_);
  read("ZVOL_AccountExpExcel", tables.g_accountExpExcel_);
  read("ZVOL_CoopModeRewardExcel", tables.g_coopModeRewardExcel_);
  read("ZVOL_CardTicketBox", tables.g_cardTicketBox_);
  read("ZVOL_SeasonPassExcel", tables.g_seasonPassExcel_);
  read("ZVOL_CutInExcel", tables.g_cutInExcel_);
  read("ZVOL_AttendanceExcel", tables.g_attendanceExcel_);
  read("ZVOL_GeneralCoupleExcel", tables.g_generalCoupleExcel_, CompleteCouple);
  read("ZVOL_GeneralAwakenExcel", tables.g_generalAwakenExcel_);
  read("ZVOL_PackageProductExcel", tables.g_packageProductExcel_);
  read("ZVOL_PvpTierRewardExcel", tables.g_pvpTierRwardExcel_);
  read("ZVOL_LevelUpPassExcel", tables.g_levelUpPassExcel_);
  read("ZVOL_CashEventExcel", tables.g_cashEventExcel_);
  read("ZVOL_SpecialGeneralExcel", tables.g_specialGeneralExcel_);
  read("ZVOL_BuffEventExcel", tables.g_buffEventExcel_);
  read("ZVOL_WaveEnemyExcel", tables.g_waveEnemyExcel_);
  read("ZVOL_SkillExcel", tables.g_skillExcel_, CheckSkill);
  read("ZVOL_SkillObjectExcel", tables.g_skillObjectExcel_);
  read("ZVOL_NationOccupyRewardExcel", tables.g_nationOccupyRewardExcel_);
  read("ZVOL_NationSuppressRewardExcel", tables.g_nationSuppressRewardExcel_);
}

// Picks the generals of nation `Gun` with rank `Normal` or `Rare`, in sheet order. The result
// points at the table's own rows, so it must be made from the table that is kept, and that table
// must not be refilled while the list is in use.
std::vector<const GeneralEntity*> CoopEnemies(const Table<GeneralEntity>& generals) {
  std::vector<const GeneralEntity*> enemies;
  for (const GeneralEntity& general : generals) {
    const bool lowGrade = general.rank == CardGrade::Normal || general.rank == CardGrade::Rare;
    if (general.nation == NationType::Gun && lowGrade) enemies.push_back(&general);
  }
  return enemies;
}

// Folds the numbered columns into two parallel lists: `generalId3` and `generalClass3` both land
// at index 2 and describe the same enemy.
WaveEnemyInfo ToRecord(const WaveEnemyEntity& row) {
  return {.id_ = row.id,
          .gainSp_ = row.gainSp,
          .bossGeneralId_ = row.bossGeneralId,
          .bossGeneralHp_ = row.bossGeneralHp,
          .useBossSkillId_ = row.useBossSkillId,
          .enemyGeneralIdList_ = {row.generalId1, row.generalId2, row.generalId3, row.generalId4, row.generalId5,
                                  row.generalId6, row.generalId7, row.generalId8, row.generalId9, row.generalId10},
          .enemyGeneralClassList_ = {row.generalClass1, row.generalClass2, row.generalClass3, row.generalClass4,
                                     row.generalClass5, row.generalClass6, row.generalClass7, row.generalClass8,
                                     row.generalClass9, row.generalClass10}};
}

// Numbered columns become arrays, so `effectValue1` is `effectValue[0]`. Of the two functions only
// the second carries the row's `functionType`; the first is always `None`. Needs a row that
// `CheckSkill` has passed.
SkillInfo ToRecord(const SkillEntity& row) {
  return {.id_ = row.id,
          .nameLocalId = row.nameLocalId,
          .descLocalId = row.descLocalId,
          .type = row.type,
          .defaultTarget = row.defaultTarget,
          .skillTarget = row.skillTarget,
          .effectType = row.effectType,
          .effectValue = {row.effectValue1, row.effectValue2},
          .gradeUpFactor = {row.gradeUpFactor1, row.gradeUpFactor2},
          .levelUpFactor = {row.levelUpFactor1, row.levelUpFactor2},
          .coolTime = row.coolTime,
          .objectId = row.objectId,
          .castEffectId = row.castEffectId,
          .hitEffectId = row.hitEffectId,
          .functions = {{{row.functionIconName[0], row.functionLocalId[0], SkillFunctionType::None},
                         {row.functionIconName[1], row.functionLocalId[1], row.functionType}}}};
}

SkillObjectInfo ToRecord(const SkillObjectEntity& row) {
  return {.id_ = row.id,
          .lifeTime = row.lifeTime,
          .installTime = row.installTime,
          .activeType = row.activeType,
          .activeInterval = row.activeInterval,
          .objectSize = row.size,
          .soundId = row.soundId,
          .prefabName = row.prefabName};
}

template <class Row>
auto ToRecords(const Table<Row>& sheet) {
  // The `ToRecord` overload for the row type decides the record type. `sheet[0]` is never
  // evaluated here, so an empty sheet is fine and gives an empty table.
  std::vector<decltype(ToRecord(sheet[0]))> records;
  for (const Row& row : sheet) records.push_back(ToRecord(row));
  return Table(std::move(records));
}

}  // namespace

GameTables LoadGameTables(const std::filesystem::path& assetDir) {
  GameTables tables;
  ReadSheets(assetDir, tables);
  // The steps from here on need the sheets. `ReadXmlTables` must stay last: it checks waves
  // against the wave enemies, bosses, generals and stage rows in `tables`.
  tables.g_coopEnemyList = CoopEnemies(tables.g_generalExcel);
  tables.g_waveEnemyTable = ToRecords(tables.g_waveEnemyExcel_);
  tables.g_skillTable = ToRecords(tables.g_skillExcel_);
  tables.g_skillObjectTable = ToRecords(tables.g_skillObjectExcel_);
  ReadXmlTables(assetDir, tables);
  return tables;
}

}  // namespace Vask
