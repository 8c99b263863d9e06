/*
 * Checks in five languages that texts of the battle screens fit their places. SetUp switches the
 * tables to the language under test once the base set-up has run. One test opens five modes and
 * their results and takes a shot of each; the other feeds the boss, cut-in and skill rows of the
 * tables through a single open battle.
 */
#include <fmt/format.h>

#include "battle/ui/BattleScreenTest.h"
#include "battle/ui/CutInUI.h"
#include "battle/ui/RandomBossRouletteUI.h"
#include "core/TableLoader.h"
#include "engine/draw/Text.h"

namespace Testing {
using namespace Vask;

class BattleTextsIn : public BattleScreenTest, public testing::WithParamInterface<LanguageType> {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    TableLoader::UseLanguage(GetParam());
  }

  // The node has to exist and carry a Text, as both lookups are dereferenced. A failure prints the
  // text that was cut.
  static void ExpectWhole(const Node& below, std::string_view name) {
    const Text& text = *below.Find(name)->Get<Text>();
    EXPECT_FALSE(text.IsCut()) << text.GetText();
  }
};

TEST_P(BattleTextsIn, EveryModeAndItsResultFit) {
  Data().myInfo_g.suppressStamina_ = Data().myInfo_g.suppressPayEnterCnt_ = 1;
  for (const BattleKind kind : {BattleKind::Practice, BattleKind::CoopPractice, BattleKind::General,
                                BattleKind::History, BattleKind::Suppress}) {
    const std::string name = fmt::format("language{}-mode{}", static_cast<int>(GetParam()), static_cast<int>(kind));
    Open(kind);
    Look(name);
    EndBattle(true);
    ExpectSoundScreen();
    // An eleven-digit damage, set after the end and before the result opens, gives the report a
    // very wide figure to fit.
    Local().myGeneralDeck[0].attackDamage_ = 98'765'432'100;
    OpenResult();
    Look(name + "-result");
  }
}

TEST_P(BattleTextsIn, EveryBossCutInAndSkillFits) {
  Open(BattleKind::Practice);
  for (const BossEntity& boss : Data().g_bossExcel) {
    Screen().GetNode().GetInChildren<RandomBossRouletteUI>()->ShowBossRouletteUI(boss);
    ExpectWhole(Screen().GetNode(), "bossNameText_");
    ExpectWhole(Screen().GetNode(), "bossDescText_");
  }
  for (const CutInEntity& cutIn : Data().g_cutInExcel_) {
    Screen().cutInUI_->ShowCutInUI(&cutIn);
    ExpectWhole(Screen().cutInUI_->GetNode(), "msgText_");
  }
  Turret& unit = PlaceUnit(kMine, 7, 0);
  for (const GeneralEntity& general : Data().g_generalExcel) {
    // One unit serves for the whole table: its skill is swapped before the panel is shown again,
    // so no unit has to be built per general.
    unit.skillInfo_ = Data().GetSkillInfo(general.attackSkillID);
    Screen().ShowDragDeckInfo(true, &unit);
    ExpectWhole(Screen().GetNode(), "dragUnitskillDescText_");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleTextsIn,
                         testing::Values(LanguageType::English, LanguageType::Korean, LanguageType::Jp,
                                         LanguageType::Cn, LanguageType::Tw));

}  // namespace Testing
