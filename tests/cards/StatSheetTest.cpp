/*
 * Checks the figures on a general's stat sheet against a small set of tables with round numbers.
 * Each test changes the general, the skill, the deck or the running event, and then builds the
 * sheet anew, so the figures follow from what is set at that moment. The two ability functions
 * behind the skill values are also called directly, to test awakening and its lower limit.
 */
#include "cards/CollectionJourney.h"
#include "cards/detail/StatSheet.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

/// A rare general at class 5 with round numbers: attack 100 (+10 a level), a shot each 1.4 s, and a skill whose
/// values are 2.5 and 8 at level 1. Awakening adds half to the skill and nothing else.
class StatSheetTest : public CollectionJourney {
 protected:
  static constexpr int kTrap = 1;

  void SetUp() override {
    CollectionJourney::SetUp();
    Enter({});
    general_.id = kDaQiao;
    general_.rank = CardGrade::Rare;
    general_.category = 1;
    general_.originAttack = 69;
    general_.attackUpByRank = 3;
    general_.attackUpByLevel = 10;
    general_.defaultAttackSpeed = 1.5f;
    general_.attackSpeedUpByRank = 0.05f;
    skill_.effectValue = {2, 10};
    skill_.gradeUpFactor = {0.25f, -1};
    skill_.levelUpFactor = {1, -3};
    skill_.objectId = kTrap;
    SkillObjectInfo trap;
    trap.id_ = kTrap;
    trap.activeType = ObjectActiveType::AttackObstacle;
    Data().g_skillObjectTable = Table<SkillObjectInfo>({trap});
    // Only the first awakening has a row, so the tests use awakening 0 or 1.
    Data().g_generalAwakenExcel_ = Table<GeneralAwakenInfo>({{.id = 1, .AddBuffPercent = 50}});
  }

  /// "title value" of the rows after the first.
  std::vector<std::string> Rows(const PreviewLevels& levels) {
    // The table takes a copy of the skill, so it is rebuilt here on each call. A change to skill_
    // would otherwise not reach the sheet.
    Data().g_skillTable = Table<SkillInfo>({skill_});
    const StatSheet sheet = MakeStatSheet(card_, levels);
    std::vector<std::string> rows;
    for (size_t i = 1; i < sheet.rows.size(); ++i) rows.push_back(sheet.rows[i].title + " " + sheet.rows[i].value);
    return rows;
  }

  GeneralEntity general_;
  SkillInfo skill_;
  // The card points at general_, so a later change to the general counts without further steps.
  // Class 5 is two above the 3 at which a rare general starts: the skill values are 2 + 2 × 0.25 =
  // 2.5 and 10 - 2 = 8, and the interval is 1.5 - 2 × 0.05 = 1.40.
  CardDeckInfo card_{.id = kDaQiao, .classLevel = 5, .generalInfo_ = &general_};
};

TEST_F(StatSheetTest, EachKindOfSkillHasItsOwnRows) {
  using enum SkillFunctionType;
  const std::string speed = "Attack Speed 1.40s";
  const std::string weakest = "Target Weakest";
  const struct {
    SkillFunctionType type;
    TargetType target;
    std::vector<std::string> rows;
  } cases[] = {
      {None, TargetType::WeakEnemy, {"Attack 100", speed, weakest, "- -", "- Hits ×4"}},
      {None, TargetType::NoAttack, {"Attack None", "Cooldown 0.80s", "Target None", "- -", "- -"}},
      {AttackObjectCoolTimeDownAndDamageUp,
       TargetType::WeakEnemy,
       {"Attack 100", speed, weakest, "- -", "Impact Damage 400"}},
      {MeleeRotationAttackCntUp,
       TargetType::Melee,
       {"Attack 250% damage", "Attack Speed -", "Target Melee", "- -", "- Hits ×2"}},
      {MeleeAttack, TargetType::Melee, {"Attack 250% damage", speed, "Target Melee", "- -", "- Hits ×4"}},
      {GetSp, TargetType::NoAttack, {"Attack None", "Cooldown 8.00s", "Target None", "- -", "SP Gained 8"}},
      {DotDamage, TargetType::WeakEnemy, {"Attack 100", speed, weakest, "- -", "Damage over Time 8"}},
      {AddAttackAllEnemysUp, TargetType::WeakEnemy, {"Attack 100", speed, weakest, "- -", "Bonus Damage 8"}},
      {Obstacle, TargetType::WeakEnemy, {"Attack 100", speed, weakest, "Cooldown 8.00s", "Duration 2.50s"}},
  };
  for (const auto& [type, target, rows] : cases) {
    // The second function of the skill decides which rows appear and how the two values are
    // worded. The 2.5 becomes "250% damage" for melee and a duration for an obstacle.
    skill_.functions[1].skillFunctionType_ = type;
    skill_.defaultTarget = target;
    EXPECT_EQ(Rows({.mergeLevel_ = 4}), rows);
  }
  // No skill has this id. Attack and speed still come from the general, but the rows that need a
  // skill show dashes.
  general_.attackSkillID = -1;
  // The preview's class levels are added to the card's own: 5 + 2 is four above the start, so the
  // interval is 1.5 - 4 × 0.05 = 1.30.
  EXPECT_THAT(Rows({.classLevel_ = 2, .inGameLevel_ = 3}),
              ElementsAre("Attack 140", "Attack Speed 1.30s", "Target -", "- -", "- -"));
}

TEST_F(StatSheetTest, AwakeningStrengthensASkillAndShortensACoolTimeToNoLessThanATenth) {
  // The arguments after the skill are awakening, class, starting class and in-battle level. At
  // level 2 the first value is 2 + 2 × 0.25 + 1 = 3.5, and awakening makes it 5.25.
  EXPECT_FLOAT_EQ(MakeInGameAbilityType1(skill_, 0, 5, 3, 2), 3.5f);
  EXPECT_FLOAT_EQ(MakeInGameAbilityType1(skill_, 1, 5, 3, 2), 5.25f);
  EXPECT_FLOAT_EQ(MakeInGameAbilityType2(skill_, 1, 5, 3, 1), 12);
  for (const SkillFunctionType type : {SkillFunctionType::GetSp, SkillFunctionType::Obstacle}) {
    skill_.functions[1].skillFunctionType_ = type;
    // For these kinds the second value is a cooldown, so the same 50 percent shortens 8 to 4
    // instead of raising it to 12.
    EXPECT_FLOAT_EQ(MakeInGameAbilityType2(skill_, 1, 5, 3, 1), 4);
  }
  // The type is still the last one from the loop. At level 5 the value is 10 - 2 - 4 × 3 = -4;
  // without awakening it is returned as it is, and with awakening it is raised to 0.1.
  EXPECT_FLOAT_EQ(MakeInGameAbilityType2(skill_, 0, 5, 3, 5), -4);
  EXPECT_FLOAT_EQ(MakeInGameAbilityType2(skill_, 1, 5, 3, 5), 0.1f);
}

TEST_F(StatSheetTest, BondsAndEventsCountOnlyForThoseTheyCover) {
  const auto runEvent = [](int general, std::vector<int> types, std::vector<int> values, int secondsLeft) {
    BuffEventEntity event;
    // Giving the event and the current event id the same number makes this the one that is
    // running.
    event.Id = Data().buffEventId_g = 1;
    event.GeneralIds = {general};
    event.BuffTypes = std::move(types);
    event.BuffValues = std::move(values);
    Data().g_buffEventExcel_ = Table<BuffEventEntity>({event});
    Data().buffEventRemainTime_g = secondsLeft;
  };
  const auto attackAndSpeed = [this] { return Rows({})[0] + ", " + Rows({})[1]; };
  Data().g_generalCoupleExcel_ =
      Table<GeneralCoupleInfo>({{.id = 1, .coupleCnt = 2, .AddAttackPower = 10, .generalIds_ = {kCaoCao, kGuanYu}}});

  // The pair is complete, but the card itself is not in the deck, and the event covers another
  // general. Neither may count.
  Me().CurrentDeck() = {kCaoCao, kGuanYu};
  runEvent(kGuanYu, {0, 1}, {20, 50}, 1);
  EXPECT_EQ(attackAndSpeed(), "Attack 100, Attack Speed 1.40s");
  // In the deck the card gains the pair's 10 percent, though it is not one of the two. The event
  // covers it now but has no time left.
  Me().CurrentDeck()[4] = kDaQiao;
  runEvent(kDaQiao, {0, 1}, {20, 50}, 0);
  EXPECT_EQ(attackAndSpeed(), "Attack 110, Attack Speed 1.40s");
  // 110 × 1.2 = 132, and 1.40 × 0.5 = 0.70. The third pair, with its 99, is ignored.
  runEvent(kDaQiao, {0, 1, 0}, {20, 50, 99}, 1);
  EXPECT_EQ(attackAndSpeed(), "Attack 132, Attack Speed 0.70s");
  runEvent(kDaQiao, {2, 0}, {30}, 1);  // a value is missing
  EXPECT_EQ(attackAndSpeed(), "Attack 110, Attack Speed 1.40s");
  // The pair before the missing value still counts: type 2 adds its 30 to the critical damage.
  EXPECT_EQ(MakeStatSheet(card_, {}).criticalDamage, Data().totalCriticalDamage_g + 30);
}

}  // namespace
}  // namespace Testing
