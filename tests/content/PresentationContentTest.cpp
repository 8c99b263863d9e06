/*
 * Walks the shipped tables and checks what the player reads, sees and hears: texts and
 * translations, sounds, effects, cut-ins and tutorials, and also the server paths. Rows refer to
 * each other by id, so a test goes through one table and looks its ids up in another, or looks for
 * the asset file that a row names. Such a walk cannot notice a row that is missing, so fixed
 * ranges of ids are looked up as well. The tables are loaded once and shared, and AtRow marks the
 * row in hand for the failure message.
 */
#include <set>

#include "content/ShippedContent.h"
#include "core/TextIds.h"
#include "core/tables/TableReading.h"
#include "support/Paths.h"

namespace Vask {
namespace {

using PresentationContent = Testing::ShippedContent;

// Cuts out each piece from an opening brace up to, but not including, the next closing one: "{1}
// beats {0}, {0}" gives "{0", "{0" and "{1". The multiset ignores the order, which may differ
// between languages, but counts repeats. Without a closing brace the piece runs to the end of the
// text.
std::multiset<std::string> Placeholders(const std::string& text) {
  std::multiset<std::string> found;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    found.insert(text.substr(open, text.find('}', open) - open));
  }
  return found;
}

TEST_F(PresentationContent, EveryTextIsTranslatedWithTheSamePlaceholders) {
  for (const LocalizeTextEntity& text : tables_.g_localTextExcel) {
    const auto row = AtRow("text", text.Id);
    EXPECT_FALSE(text.enString.empty());
    // A short text such as "SP" may read the same everywhere.
    const bool isSentence = text.enString.find(' ') != std::string::npos;
    for (const std::string* translation : {&text.krString, &text.jpString, &text.cnString, &text.twString}) {
      EXPECT_FALSE(translation->empty());
      // A space marks the English text as a sentence, and a translation equal to it then counts as
      // missing.
      EXPECT_FALSE(isSentence && *translation == text.enString);
      EXPECT_EQ(Placeholders(*translation), Placeholders(text.enString));
    }
  }
}

TEST_F(PresentationContent, RunsOfTextsAreAsLongAsWhatIndexesThem) {
  using T = TextIds;
  const std::pair<int, int> runs[] = {
      {T::TEXT_MAIN_MENU_1, GameTables::MAX_MAIN_MENU},
      {T::TEXT_GENERAL_STATUS_1, 5},
      {T::TEXT_NATION_1, NationType::MAX},
      {T::TEXT_NATION_SHORT_1, NationType::MAX},
      {T::TEXT_TITLE_NATION_DESC_1, NationType::MAX},
      {T::TEXT_TITLE_GENERAL_DESC_1, NationType::MAX},
      {T::TEXT_WE_NATION_TOKEN, TokenType::MAX},
      {T::TEXT_REGION_STATE_1, OccupyRegion::MAX},
      {T::TEXT_CHALLENGE_OCCUPY_HELP_DESC1, OccupyRegion::MAX},
      {T::TEXT_REGION_SUPPRESS_1, SuppressRegion::MAX},
      {T::TEXT_CHALLENGE_SUPPRESS_TITLE_1, SuppressRegion::MAX},
      {T::TEXT_CHALLENGE_SUPPRESS_DESC_1, SuppressRegion::MAX},
      {T::TEXT_CHALLENGE_SUPPRESS_HELP_DESC1, SuppressRegion::MAX},
      {T::TEXT_PVP_TIER_1, 20},
      {T::TEXT_BOSS_NAME_1, 5},
      {T::TEXT_BOSS_DESC_1, 5},
      {T::TEXT_TARGETTING_TYPE_1, static_cast<int>(TargetType::Melee) + 1},
      {T::TEXT_HISTORY_GENERAL_SORT_1, 4},
      {T::TEXT_SHOP_GACHA_NAME_1, 5},
      {T::TEXT_TIP_1, 15},
      {T::TEXT_GAME_TIP_1, 10},
      {GameConstants::TEXT_BOT_NAME_1, GameConstants::BOT_NAME_CNT},
      {T::TEXT_GENERAL_LIST_SORT_1, 3},
      {T::TEXT_CARD_DECK_INFO_TITLE_1, 4},
  };
  // ExpectKeys includes its last key, hence the minus one: a run of 5 that starts at id 100 covers
  // 100 to 104.
  for (const auto& [first, length] : runs) {
    ExpectKeys("the text table", tables_.g_localTextExcel, first, first + length - 1);
  }
}

TEST_F(PresentationContent, SoundsHaveFilesAndEffectsHaveSoundsAndTemplates) {
  for (const SoundInfo& sound : tables_.g_soundTable) {
    EXPECT_TRUE(exists(Testing::AssetDir() / (sound.resourceName + ".wav"))) << "sound " << sound.id;
  }
  for (const EffectInfo& effect : tables_.g_effectTable) {
    const auto row = AtRow("effect", effect.id_);
    ExpectSound(effect.soundId_);
    if (effect.type_ == EffectInfo::kPooledParticleType) {
      EXPECT_TRUE(exists(Testing::AssetDir() / (effect.resourceName_ + ".xml"))) << "no " << effect.resourceName_;
    }
    // Find answers one row for an id. If two rows share it, one of them gets the other's address
    // back and fails here.
    EXPECT_EQ(tables_.g_effectTable.Find(effect.id_), &effect) << "its id is taken";
  }
  for (const SkillObjectInfo& object : tables_.g_skillObjectTable) {
    const auto row = AtRow("skill object", object.id_);
    ExpectSound(object.soundId);
  }
  for (const int fixed : {1, 2, 10044, 20001, 20002, 20010, 20011, 20012, 20013, 20014}) ExpectEffect(fixed);
}

TEST_F(PresentationContent, EveryNationHasItsCutIns) {
  for (int nation = 0; nation < NationType::MAX; ++nation) {
    for (int slot = 0; slot < GameTables::MAX_CARD_DECK_SLOT; ++slot) {
      // The two conditions number the slots differently: condition 0 is asked from slot 1 up,
      // condition 1 from slot 0 up.
      for (const CutInEntity* cutIn :
           {tables_.GetCutInInfoByCondition(0, nation, slot + 1), tables_.GetCutInInfoByCondition(1, nation, slot)}) {
        ASSERT_TRUE(cutIn) << "nation " << nation << ", slot " << slot;
        const auto row = AtRow("cut-in", cutIn->id);
        ExpectTexts({cutIn->mentLocalId});
      }
    }
  }
}

TEST_F(PresentationContent, EveryTutorialHasItsTextsSoundsGuideAndMasksAndComesToAnEnd) {
  ExpectKeys("the tutorial table", tables_.g_tutorialTable, 1, 6);
  for (const TutorialInfo& tutorial : tables_.g_tutorialTable) {
    const auto row = AtRow("tutorial", tutorial.id);
    ExpectTexts({tutorial.charLocalId});
    ASSERT_FALSE(tutorial.phaseList_.empty());
    for (const TutorialPhaseInfo& phase : tutorial.phaseList_) {
      const auto phaseRow = AtRow("its phase with message", phase.msgLocalId);
      const bool isEnd = phase.nextType == TutorialNextType::End;
      // This works both ways: the last phase must be an End, and an End before the last phase
      // fails too. Comparing addresses tells which phase is last.
      EXPECT_EQ(isEnd, &phase == &tutorial.phaseList_.back());
      if (!isEnd || phase.msgLocalId != 0) ExpectTexts({phase.msgLocalId});
      ExpectSound(phase.soundId);
      ExpectPicture("Tutorial/Guide" + std::to_string(phase.charIndex));
      const bool hasMask = !isEnd && phase.nextType != TutorialNextType::NextByButton;
      // Equality also catches a mask file that exists for an end phase or for one that a button
      // moves on.
      EXPECT_EQ(exists(Testing::AssetDir() / (phase.touchMaskName + ".xml")), hasMask);
    }
  }
}

TEST_F(PresentationContent, EveryServerOperationHasAPathOfItsOwn) {
  std::set<std::string> paths;
  const auto check = [&]<class Field>(const Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
      EXPECT_FALSE(field.empty()) << "after " << paths.size() << " paths";
      // Values that start with "http" skip the insert and may repeat. Any other path goes into the
      // set, and insert reports false if it was there already.
      EXPECT_TRUE(field.starts_with("http") || paths.insert(field).second) << field;
    }
  };
  LoadSystemInfo(Testing::AssetDir()).VisitColumns([&](const auto&... fields) { (check(fields), ...); });
}

}  // namespace
}  // namespace Vask
