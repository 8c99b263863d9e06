/*
 * Casts boss skills from their table rows and checks what they do to units, enemies and the boss.
 * A test places units and a boss, fixes the coming random draws with Rig, casts, and lets time run
 * where the effect is delayed. In a rigged roll the first number is how many choices there are and
 * the second the index taken, so the rolls also show who was eligible.
 */
#include "skills/SkillFactory.h"
#include "skills/SkillTest.h"
#include "skills/objects/ObjectShieldType.h"

namespace Testing {
namespace {

using testing::ElementsAre;

enum BossSkillId { kHatch = 11, kSilence = 21, kMeteor = 31, kRoar = 41, kAuthority = 51, kHeal = 61, kDash = 71 };

class BossSkills : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    Begin();
    // Outside the boss phase these skills do nothing, as the last test shows, so it is switched on
    // once the game has begun.
    BossPhase() = true;
  }

  static bool& BossPhase() { return Mode().bBossState_; }
  EnemyBase& Boss(bool second = false) { return Enemy({.second = second, .type = EnemyType::Boss}); }

  // Follows the order attach, set, execute, and passes on the boss's own network flag, so a boss
  // on the peer's side is treated as such.
  static void Cast(BossSkillId id, EnemyBase& boss) {
    const SkillInfo* row = Data().GetSkillInfo(id);
    SkillBase& skill = *AttachBossSkill(boss.GetNode(), row);
    skill.SetSkill(row, nullptr, nullptr, boss.bNetworkPlay_);
    skill.ExcuteSkill(&boss.GetNode());
  }

  static std::vector<int> Stars(const Board& board = Mine()) { return board.TakeSnapshot().starLevels; }
};

TEST_F(BossSkills, HatchingCallsTwoPlainEnemiesAndAFastOne) {
  // The boss stands on the second side, so the hatched enemies must appear there and none on the
  // player's own board.
  EnemyBase& boss = Boss(true);
  Cast(kHatch, boss);
  TickSeconds(3);
  // A plain enemy's class is drawn, so the hatch shows in what it fixes: two plain enemies at one speed, then a
  // fast one.
  std::vector<float> speeds;
  std::vector<int> classes;
  for (const EnemyBase* enemy : Theirs().enemyList_) {
    if (enemy == &boss) continue;
    speeds.push_back(enemy->speed_);
    classes.push_back(enemy->unitClass_);
  }
  ASSERT_EQ(speeds.size(), 3U);
  EXPECT_EQ(speeds[0], speeds[1]);
  EXPECT_GT(speeds[2], speeds[0]);
  EXPECT_EQ(classes[2], EnemyClass::Fast);
  EXPECT_TRUE(Mine().enemyList_.empty());
}

TEST_F(BossSkills, SilenceDrawsTwiceAmongThoseNotYetSilent) {
  EnemyBase& boss = Boss();
  // With no units on the board the cast has nobody to draw and must pass without effect.
  Cast(kSilence, boss);
  PlainUnit({.slot = 0}).SetSilent(true);
  Turret& shielded = PlainUnit({.slot = 1});
  Turret& other = PlainUnit({.slot = 2});
  Shield(shielded);
  // Slot 0 is already silent, which leaves two candidates. The first draw only breaks the shield,
  // so that unit remains eligible and the second draw is again out of two.
  Rig({{2, 0}, {2, 1}});
  Cast(kSilence, boss);
  EXPECT_FALSE(shielded.bSilent_ || shielded.shieldObject_);
  EXPECT_TRUE(other.bSilent_);

  // This is now the one unit not silenced, so both draws fall on it and no rolls need rigging.
  Shield(shielded);
  Cast(kSilence, boss);
  EXPECT_TRUE(shielded.bSilent_) << "the first draw broke its shield and the second struck";
}

TEST_F(BossSkills, AuthorityRedrawsEveryUnshieldedUnit) {
  for (const int slot : {0, 1, 2}) Unit(Row(SkillType::GearType1), {.slot = slot, .stars = slot + 1, .level = 3});
  Turret& shielded = *Mine().GetTurret(1);
  Shield(shielded);
  EnemyBase& boss = Boss();
  // Only two rolls from the deck of five are used, for slots 0 and 2. The shielded unit in slot 1
  // spends its shield and keeps deck index 0.
  Rig({{5, 4}, {5, 2}});
  Cast(kAuthority, boss);

  EXPECT_THAT(Mine().TakeSnapshot().deckIndices, ElementsAre(4, 0, 2));
  EXPECT_THAT(Stars(), ElementsAre(1, 2, 3));
  const Turret& changed = *Mine().GetTurret(2);
  EXPECT_EQ(changed.skillInfo_->id_, Mine().myGeneralDeck[2].generalInfo->attackSkillID);
  EXPECT_EQ(changed.unitData_.unitInGameLevel, 3);
  EXPECT_FALSE(shielded.shieldObject_);
  // Both neighbours have changed type, so the remaining gear unit is linked to itself alone.
  EXPECT_EQ(shielded.gearSkillCnt_, 1);
}

TEST_F(BossSkills, AMeteorRemovesItsUnitOrOnlyItsShield) {
  EnemyBase& boss = Boss();
  Cast(kMeteor, boss);
  PlainUnit({.slot = 0});
  Shield(PlainUnit({.slot = 1, .stars = 7}));
  // Both rounds aim at slot 1. The first meteor takes only the shield and the second removes the
  // seven-star unit.
  for (const std::vector<int>& after : {std::vector{1, 7}, std::vector{1}}) {
    Rig({{2, 1}});
    Cast(kMeteor, boss);
    TickSeconds(1.1f);
    // The meteor lands between 1.1 and 1.3 seconds after the cast, so nothing may have changed
    // yet.
    EXPECT_EQ(Mine().UnitCount(), 2);
    TickSeconds(0.2f);
    EXPECT_EQ(Stars(), after);
    EXPECT_TRUE(Objects().empty());
  }
}

TEST_F(BossSkills, ARoarTakesAStarFromHalfOfTheUnits) {
  const struct {
    std::vector<int> before;
    int shielded;
    std::vector<Roll> rolls;
    // Half is rounded down: one unit loses nothing, three lose one star, five lose two. After {5,
    // 0} the struck unit leaves the draw, so {4, 0} means slot 1. A shielded unit stays in, so {4,
    // 1} twice breaks the shield and then takes a star. A unit with one star is removed.
    std::vector<int> after;
  } cases[] = {
      {{}, -1, {}, {}},
      {{1}, -1, {}, {}},
      {{3, 3, 3}, -1, {{3, 1}}, {3, 2, 3}},
      {{3, 3, 3, 3, 3}, -1, {{5, 0}, {4, 0}}, {2, 2, 3, 3, 3}},
      {{3, 3, 3, 3}, 1, {{4, 1}, {4, 1}}, {3, 2, 3, 3}},
      {{3, 1, 3}, -1, {{3, 1}}, {3, 3}},
  };
  for (const auto& each : cases) {
    for (const int stars : each.before) Unit(Row(SkillType::GearType1), {.slot = Mine().UnitCount(), .stars = stars});
    if (each.shielded >= 0) Shield(*Mine().GetTurret(each.shielded));
    EnemyBase& boss = Boss();
    Rig(each.rolls);
    Cast(kRoar, boss);
    EXPECT_EQ(Stars(), each.after);
    if (const Turret* first = Mine().GetTurret(0)) {
      // Gear units count their unbroken row. Losing the middle one of three leaves two separate
      // units that count 1 each.
      EXPECT_EQ(first->gearSkillCnt_, each.after.size() == each.before.size() ? Mine().UnitCount() : 1);
    }
    // Slots are taken from the unit count, so the next case needs an empty board.
    Clear();
  }
}

TEST_F(BossSkills, HealingShedsEveryDebuff) {
  EnemyBase& boss = Boss();
  SkillInfo fire = Installing({.lifeTime = -1, .activeType = ObjectActiveType::Attack, .activeInterval = 0.1f}, 10);
  SkillInfo mire = Installing({.activeType = ObjectActiveType::EnemySlowMove}, 0.1f);
  fire.hitEffectId = 10013;
  mire.hitEffectId = 10015;
  for (const SkillInfo& row : {fire, mire}) Unit(row, {.slot = Mine().UnitCount()}).attackSkill_->OnBulletHit(boss);
  // Both debuffs must be showing first, or their absence after the heal would prove nothing.
  ASSERT_EQ(Showing("Burning") + Showing("Slow"), 2);
  boss.HP_ = 5000;
  Cast(kHeal, boss);
  TickSeconds(0.5f);
  // Exactly 800 more also shows that the burn, which would strike every 0.1 seconds, has stopped.
  EXPECT_EQ(boss.HP_, 5800);
  EXPECT_EQ(boss.slowMoveDebuffValue_, 0);
  EXPECT_EQ(Showing("Burning") + Showing("Slow"), 0);

  boss.MAXHP_ = 1'000'000'000'000;
  Cast(kHeal, boss);
  // The heal grows with the maximum HP but is capped at the largest int. The sum needs 64 bits.
  EXPECT_EQ(boss.HP_, std::int64_t{5800} + std::numeric_limits<int>::max());
}

TEST_F(BossSkills, ADashMultipliesTheSpeedForAWhile) {
  EnemyBase& boss = Enemy({.at = {-2.35f, -2.9f}, .type = EnemyType::Boss, .speed = 0.4f});
  Cast(kDash, boss);
  TickSeconds(1.5f);
  // The boss covers 1.2 in 1.5 seconds instead of 0.6 at its normal speed. This fits one second of
  // dash covering 1, then half a second at 0.4 covering 0.2.
  EXPECT_NEAR(boss.Position().y, -2.9f + 1 + 0.2f, 0.03f);
}

TEST_F(BossSkills, NothingIsCastOutsideTheBossPhaseOrInThePeersStead) {
  // The first round has the boss phase off; the second has it on, but in PvP with the boss on the
  // peer's side.
  for (const bool mirror : {false, true}) {
    BossPhase() = mirror;
    Data().bPvpMode_g = mirror;
    const Turret& unit = PlainUnit({.stars = 2, .second = true});
    const GeneralEntity* general = unit.unitData_.generalInfo;
    EnemyBase& boss = Boss(true);
    // With 1 HP left, any healing would be visible.
    boss.HP_ = 1;
    for (const BossSkillId id : {kSilence, kMeteor, kRoar, kAuthority, kHeal, kDash}) Cast(id, boss);
    EXPECT_FALSE(unit.bSilent_);
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(unit.unitData_.unitStarLevel, 2);
    EXPECT_EQ(unit.unitData_.generalInfo, general);
    EXPECT_EQ(boss.HP_, 1);
    // The dash is the exception: it still takes hold on the peer's boss in the second round.
    EXPECT_EQ(boss.bDashState_, mirror);
    Clear();
  }
}

}  // namespace
}  // namespace Testing
