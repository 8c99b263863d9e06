/*
 * Checks what unit skills do to damage, enemies, SP and neighbouring units. A test opens a layout
 * with Begin, builds a skill row with Row, and puts it on the board with Unit. It then either
 * calls the skill's own methods or wraps the row in Shooting and lets Volley run, so that bullets
 * carry the effect. Results are read from the hp enemies lost and from the board's own counters.
 * Table tests reuse one battle and call Clear after each case, so a case must set up whatever it
 * depends on. The expected numbers rest on an attack of 100 and enemies of 10000 hp unless a case
 * says otherwise.
 */
#include "skills/SkillTest.h"

namespace Testing {
namespace {

using enum SkillType;
using testing::ElementsAre;
using testing::FloatNear;

class UnitSkills : public SkillTest {
 protected:
  /// Long enough for a new unit to appear, and for all bullets of its one volley to arrive.
  void Volley() { TickSeconds(2); }

  // Follows the order of enemyList_, which is the order of spawning in these tests. An enemy that
  // died has left the list, so the result can be shorter than the number spawned. The default
  // board is looked up anew at each call.
  static std::vector<std::int64_t> Losses(const Board& board = Mine()) {
    std::vector<std::int64_t> losses;
    for (const EnemyBase* enemy : board.enemyList_) losses.push_back(Lost(*enemy));
    return losses;
  }

  // The row is a copy, but the range is written to the shared settings. A table that calls this
  // while it is being built therefore sets the range for all its cases before the first one runs.
  static SkillInfo Splashing(SkillInfo row) {
    row.effectType = SkillRangeType::MediumRange;
    Setting().mediumAttackRange_ = 0.75f;
    return row;
  }

  /// Gives a board five different generals without a skill of note.
  void UsePlainDeck(Board& board) {
    // The model unit is needed only for the general it creates. Its info is copied to the card
    // before the unit is removed, and the removal frees slot 14 for the next one. Models stand on
    // Mine() even when the deck belongs to the other board, hence the removal there.
    for (GeneralData& card : board.myGeneralDeck) {
      Turret& model = PlainUnit({.slot = 14});
      card.generalInfo = model.unitData_.generalInfo;
      Mine().RemoveUnit(model);
    }
  }
};

// Class and level growth are added first, each counted from 1, and awakening then scales the sum.
// Two classes and three levels up give 50 + 2 x 5 + 3 x 10 = 90 and 8 + 2 - 3 = 7. Awakened at
// level 2, (50 + 10) x 1.5 = 90 and (8 - 1) x 1.5 = 10.5. A waiting time shrinks by the percentage
// instead: 5 becomes 2.5, while 0.15 would become 0.075 and is held at 0.1.
TEST_F(UnitSkills, FactorsGrowWithClassLevelAndAwakening) {
  Begin();
  Data().g_generalAwakenExcel_ = Table<GeneralAwakenInfo>({{.id = 2, .AddBuffPercent = 50}});
  SkillInfo growing = Row(AddAttackAllEnemys, 50, 8);
  growing.gradeUpFactor = {5, 1};
  growing.levelUpFactor = {10, -1};
  SkillInfo fixed = growing;
  fixed.type = Fear_AttackToWeakEnemy;
  SkillInfo supply = Row(SpendTimeAndGetSp, 4, 0.15f);
  supply.functions[1].skillFunctionType_ = SkillFunctionType::GetSp;

  const struct {
    const char* name;
    SkillInfo row;
    UnitSpec unit;
    float first, second;
  } cases[] = {
      {"as the row has it", growing, {}, 50, 8},
      {"two classes and three levels up", growing, {.classLevel = 3, .level = 4}, 90, 7},
      {"awakened", growing, {.level = 2, .awakening = 2}, 90, 10.5f},
      {"an awakening without a row", growing, {.awakening = 3}, 50, 8},
      {"a kind that does not grow", fixed, {.classLevel = 3, .level = 4, .awakening = 2}, 50, 8},
      {"a wait shrinks, to a floor", supply, {.awakening = 2}, 6, 0.1f},
      {"no floor unless awakened", Row(SpendTimeAndGetSp, 4, 0.05f), {}, 4, 0.05f},
      {"an obstacle comes sooner",
       Installing({.activeType = ObjectActiveType::Obstacle}, 2, 5),
       {.awakening = 2},
       3,
       2.5f},
  };
  for (const auto& each : cases) {
    EXPECT_THAT(Unit(each.row, each.unit).attackSkill_->m_skillFactor,
                ElementsAre(FloatNear(each.first, 1e-4f), FloatNear(each.second, 1e-4f)))
        << each.name;
    Clear();
  }
}

// A unit fires one bullet per star, so seven stars without a bonus deal 700. A streak of three
// pays on hits 3 and 6, its 30.9 cut to 30: 700 + 2 x 30 = 760. Steps at every third shot last:
// shots 3 to 5 gain 10 and shots 6 and 7 gain 20, together 70. A combo of four rounds 6.6 to 7 and
// multiplies it by 1 + 2 + 3 + 4, in place of the usual attack.
TEST_F(UnitSkills, AVolleyDealsWhatItsSkillAdds) {
  Begin();
  const struct {
    const char* name;
    SkillInfo row;
    int stars;
    EnemyType enemy;
    std::int64_t damage;
  } cases[] = {
      {"a type without a class", Row(GetGameMoney, 9), 1, EnemyType::Normal, 100},
      {"boss slayer, boss", Row(AttackUpToBoss, 0.3f), 1, EnemyType::Boss, 130},
      {"boss slayer, middle boss", Row(AttackUpToBoss, 0.3f), 1, EnemyType::MiddleBoss, 100},
      {"duelist, middle boss", Row(AttackUpToMiddleBoss, 0.125f), 1, EnemyType::MiddleBoss, 112},
      {"duelist, boss", Row(AttackUpToMiddleBoss, 0.3f), 1, EnemyType::Boss, 100},
      {"giant slayer, boss", Row(AttackUpToBossAndMiddleBoss, 0.375f), 1, EnemyType::Boss, 138},
      {"giant slayer, normal", Row(AttackUpToBossAndMiddleBoss, 0.3f), 1, EnemyType::Normal, 100},
      {"unspent SP", Row(AttackUpBySp, 0.25f), 1, EnemyType::Normal, 150},
      {"heavy blow", Row(AddDamageToEnemy, 20), 2, EnemyType::Normal, 240},
      {"first blood", Row(Fear_AttackToWeakEnemy, 1.7f), 1, EnemyType::Normal, 170},
      {"every third hit in a row", Row(AttackUpBySameEnemyAttackFiveCnt, 30.9f, 3), 7, EnemyType::Normal, 760},
      {"a streak of no length", Row(AttackUpBySameEnemyAttackFiveCnt, 30, 0), 2, EnemyType::Normal, 260},
      {"a step every third shot", Row(AddAttackByCntAndFormationMatchEffect, 10, 3), 7, EnemyType::Normal, 770},
      {"combo of four", Row(Combo, 6.6f), 1, EnemyType::Normal, 70},
      {"halving", Row(HalfAttackForEnemyAndHpRateAttackForBossAndMiddleBoss, 1, 0.1f), 1, EnemyType::Normal, 5100},
      {"a boss's share", Row(HalfAttackForEnemyAndHpRateAttackForBossAndMiddleBoss, 1, 0.1f), 1, EnemyType::Boss, 1100},
      {"no halving", Row(HalfAttackForEnemyAndHpRateAttackForBossAndMiddleBoss, 0, 0.1f), 1, EnemyType::Normal, 100},
      {"a chain of no links", Row(AddAttackNearEnemysByCnt, 50, 0), 1, EnemyType::Normal, 100},
  };
  for (const auto& each : cases) {
    Mine().currentSP_ = 200;
    Mine().comboSkillCnt_ = 4;
    Unit(Shooting(each.row), {.stars = each.stars});
    const EnemyBase& enemy = Enemy({.type = each.enemy});
    Volley();
    EXPECT_EQ(Lost(enemy), each.damage) << each.name;
    // The card's damage total has to agree with the hp the enemy lost, extra damage included.
    EXPECT_EQ(Mine().myGeneralDeck[0].attackDamage_, each.damage) << each.name;
    Clear();
  }
}

TEST_F(UnitSkills, OnlyAHitWithTheBonusShowsTheRowsEffect) {
  Begin();
  constexpr int kSlay = 10051;
  // The effect has to appear exactly when the bonus applies. With 10000 hp in full, 5001 is still
  // above half and 5000 is not; with no SP there is no bonus and so no effect.
  const struct {
    SkillType type;
    EnemyType enemy;
    std::int64_t hpLeft;
    int sp;
    int shown;
  } cases[] = {
      {AttackUpToBoss, EnemyType::Boss, 10000, 0, 1},
      {AttackUpToBoss, EnemyType::MiddleBoss, 10000, 0, 0},
      {AttackUpToMiddleBoss, EnemyType::MiddleBoss, 10000, 0, 1},
      {Fear_AttackToWeakEnemy, EnemyType::Normal, 5001, 0, 1},
      {Fear_AttackToWeakEnemy, EnemyType::Normal, 5000, 0, 0},
      {AddDamageToEnemy, EnemyType::Normal, 10000, 0, 1},
      {AttackUpBySp, EnemyType::Normal, 10000, 10, 1},
      {AttackUpBySp, EnemyType::Normal, 10000, 0, 0},
  };
  for (const auto& each : cases) {
    SkillInfo row = Row(each.type, 1);
    row.hitEffectId = kSlay;
    Mine().currentSP_ = each.sp;
    EnemyBase& enemy = Enemy({.type = each.enemy});
    enemy.HP_ = each.hpLeft;
    // The hit is delivered directly, without a bullet, so that nothing else can delay or add an
    // effect.
    Unit(row).attackSkill_->OnBulletHit(enemy);
    EXPECT_EQ(Showing("Slay"), each.shown) << "case " << &each - cases;
    Clear();
    TickSeconds(1);
  }
}

// The factor multiplies the attack, 100 x 2, where the boss bonuses add a share to it. Half of 101
// is 50.5, so 51 hp lies just above the limit and 50 just below.
TEST_F(UnitSkills, FearNeedsMoreThanHalfTheHp) {
  Begin();
  SkillBase& skill = *Unit(Row(Fear_AttackToWeakEnemy, 2)).attackSkill_;
  EnemyBase& enemy = Enemy({.hp = 101});
  enemy.HP_ = 51;
  EXPECT_EQ(skill.GetAttackPower(enemy), 200);
  enemy.HP_ = 50;
  EXPECT_EQ(skill.GetAttackPower(enemy), 100);
}

TEST_F(UnitSkills, ALevelUpQuickensOneKindAndLeavesTheHeavyBlowAsItWas) {
  Begin();
  Turret& quick = Unit(Row(AttackSpeedUp, 0.1f), {.slot = 0, .interval = 1});
  Turret& heavy = Unit(Row(AddDamageToEnemy, 20), {.slot = 1});
  for (Turret* unit : {&quick, &heavy}) {
    // Stats are recomputed for the new level before the skill takes its data from the unit, and
    // the effect comes last.
    unit->unitData_.unitInGameLevel = 2;
    RecomputeUnitStats(unit->unitData_);
    unit->UpdateSkillData();
    unit->ShowLevelUpEffect();
  }
  EXPECT_FLOAT_EQ(quick.unitData_.attackSpeed_, 0.9f);
  EXPECT_EQ(heavy.unitData_.ap_, 110);
  // The heavy blow still adds its 20 to the 100 the unit had when it was placed. From the new
  // attack of 110 it would be 130.
  EXPECT_EQ(heavy.attackSkill_->GetAttackPower(Enemy()), 120);
}

TEST_F(UnitSkills, RoutSendsAnEnemyBackByChance) {
  Begin();
  SkillBase& skill = *Unit(Row(GoToStartPointToTarget, 30.9f)).attackSkill_;
  EnemyBase& enemy = Enemy({.waypoint = 3});
  // Rigs two rolls out of 100. The chance of 30.9 counts as 30 and a roll must be below it, so 30
  // fails and 29 succeeds.
  Rig({{100, 30}, {100, 29}});
  skill.OnBulletHit(enemy);
  EXPECT_EQ(enemy.wayPointIndex, 3);
  skill.OnBulletHit(enemy);
  EXPECT_EQ(enemy.wayPointIndex, 0);
}

// The two kinds count differently when the target changes. For the streak, the hit that changes
// the enemy is already the first of a new row, so the third hit on b pays 30 and the count starts
// over. For the formation, the changing shot counts as zero, so the step of 10 arrives two shots
// later and then stays. The very first shot of all does count, which is why a gets its step at the
// second.
TEST_F(UnitSkills, StreaksStartAnewOnAnotherEnemy) {
  Begin();
  SkillBase& streak = *Unit(Row(AttackUpBySameEnemyAttackFiveCnt, 30, 3), {.slot = 0}).attackSkill_;
  SkillBase& formation = *Unit(Row(AddAttackByCntAndFormationMatchEffect, 10, 2), {.slot = 1}).attackSkill_;
  EnemyBase* a = &Enemy();
  EnemyBase* b = &Enemy();
  std::vector<int> bonuses;
  std::vector<int> attacks;
  for (EnemyBase* enemy : {a, a, b, b, b, b}) {
    bonuses.push_back(streak.OnBulletHit(*enemy));
    attacks.push_back(formation.GetAttackPower(*enemy));
  }
  EXPECT_THAT(bonuses, ElementsAre(0, 0, 0, 0, 30, 0));
  EXPECT_THAT(attacks, ElementsAre(100, 110, 100, 100, 110, 110));
}

// The target itself takes part in shared damage: 100 among three costs it 100 + 33, and the two
// nearest 33 each. Four stars mean four enemies reached by each of four bullets, at 7 a time: 28.
// Splash spares the target, and an enemy at exactly the range of 0.75 is not hit. In the critical
// case the damage is 150 percent, less the resistance of 40 for the second enemy: 110. A chance of
// 0.9 is cut to 0 and never comes.
TEST_F(UnitSkills, ExtraHitsReachTheRightEnemies) {
  Begin();
  const struct {
    const char* name;
    SkillInfo row;
    int stars;
    std::vector<std::int64_t> losses;  // of the target, and of those 2, 0.75, 0.5 and again 0.5 from it
  } cases[] = {
      {"shared among three", Row(AddAttackNearEnemysByCnt, 100, 3), 1, {133, 0, 0, 33, 33}},
      {"the earlier of two equally near", Row(AddAttackNearEnemysByCnt, 1, 2), 1, {101, 0, 0, 1, 0}},
      {"shared among those there are", Row(AddAttackNearEnemysByCnt, 100, 9), 1, {120, 20, 20, 20, 20}},
      {"one for each star", Row(AddAttackNearEnemysByMyGradeLevel, 7.9f), 4, {428, 0, 28, 28, 28}},
      {"splash", Splashing(Row(AddAttackNearEnemysByRange, 14)), 1, {100, 0, 0, 14, 14}},
      {"splash without a size", Row(AddAttackNearEnemysByRange, 14), 1, {100, 0, 0, 0, 0}},
      {"all others at every third hit", Row(AddAttackNearEnemysByRangeAndTen, 40, 3), 7, {700, 80, 80, 80, 80}},
      {"all, critically", Row(AddCriticalAttackAllEnemys, 100), 1, {250, 110, 150, 150, 150}},
      {"never all", Row(AddCriticalAttackAllEnemys, 0.9f), 7, {700, 0, 0, 0, 0}},
      {"a lone wedge", Splashing(Row(AddAttackByCntAndFormationMatchEffect2, 4, 1)), 1, {104, 0, 0, 8, 8}},
      {"a lone wing", Splashing(Row(AddAttackByCntAndFormationMatchEffect, 4, 1)), 1, {104, 0, 0, 0, 0}},
  };
  for (const auto& each : cases) {
    Unit(Shooting(each.row), {.stars = each.stars});
    Enemy({.hp = 20000});
    Enemy({.at = {2, 0}, .criticalDamageDown = 40});
    for (const float x : {0.75f, 0.5f, -0.5f}) Enemy({.at = {x, 0}});
    // Stands on the other board, where in a duel none of these skills may reach.
    Enemy({.waypoint = 3, .second = true});
    Volley();
    EXPECT_EQ(Losses(), each.losses) << each.name;
    EXPECT_THAT(Losses(Theirs()), ElementsAre(0)) << each.name;
    Clear();
  }
}

// The base is 33.7 cut to 33, times three stars: 99. With a rate of 5, the roll of 4 is critical
// and the roll of 5 is not. The last two enemies are critical without luck, so they need no rigged
// roll. Resistance lowers the percentage before the fraction is dropped: 99 x 2.8 gives 277, 99 x
// 1.3 gives 128, and a resistance of 500 leaves 0 and not a negative hit.
TEST_F(UnitSkills, EachEnemyRollsItsOwnCriticalFromTheSameBase) {
  Begin();
  Data().enemyTotalCriticalDamage_ = 300;
  for (const bool peers : {false, true}) {
    // The 300 percent sent by the peer counts only in an online battle. Otherwise the second
    // side's unit uses 150 percent.
    Data().bPvpMode_g = peers;
    Turret& unit = Unit(Row(AddAttackAllEnemys, 33.7f), {.stars = 3, .second = true});
    unit.criticalRate_ = 5;
    for (const int resistance : {0, 0, 20, 500}) {
      Enemy(
          {.second = true, .criticalRateDown = resistance > 0 ? kAlwaysCritical : 0, .criticalDamageDown = resistance});
    }
    Rig({{100, 4}, {100, 5}});
    unit.attackSkill_->ExcuteSkill(nullptr);
    EXPECT_THAT(Losses(Theirs()), peers ? ElementsAre(297, 99, 277, 0) : ElementsAre(148, 99, 128, 0));
    Clear();
  }
}

// In a cooperative battle the partner's enemy at waypoint 1 is still out of reach, while the one
// at waypoint 2 is hit like one's own.
TEST_F(UnitSkills, APartnerHelpsOnTheSharedRoadOnly) {
  Begin(kCoop);
  SkillBase& skill = *Unit(Row(AddAttackAllEnemys, 10)).attackSkill_;
  Enemy();
  for (const int waypoint : {1, 2}) Enemy({.waypoint = waypoint, .second = true});
  skill.ExcuteSkill(nullptr);
  EXPECT_THAT(Losses(), ElementsAre(10));
  EXPECT_THAT(Losses(Theirs()), ElementsAre(0, 10));
}

// Half of a trillion hp does not fit an int. The loss has to stop at the largest int and must not
// wrap to a small or negative number. The layout is cooperative because the healing skill does
// damage only there.
TEST_F(UnitSkills, AShareOfHugeHpSaturates) {
  Begin(kCoop);
  const SkillInfo rows[] = {
      Row(HalfAttackForEnemyAndHpRateAttackForBossAndMiddleBoss, 1, 0.5f),
      Row(HealAllEnemysOrDamageAllEnemys, 0, 0.5f),
      Row(MeleeAttack, 0.5f),
  };
  for (const SkillInfo& row : rows) {
    Turret& unit = Unit(row, {.slot = 2});
    // Placed on the unit itself, so that a skill of short reach still finds it.
    EnemyBase& enemy = Enemy({.at = unit.WorldPosition(), .hp = 1'000'000'000'000});
    unit.attackSkill_->ExcuteSkill(&enemy.GetNode());
    EXPECT_EQ(Lost(enemy), std::numeric_limits<int>::max()) << static_cast<int>(row.type);
    Clear();
  }
}

// On two lanes the second board belongs to the same player, so its units pay into Mine(). In a
// duel they pay the opponent.
TEST_F(UnitSkills, SpGoesToWhoeverPlaysTheUnit) {
  const struct {
    Layout layout;
    bool second;
    int mineByTime, theirsByTime, mineByKill;
  } cases[] = {{kDuel, false, 18, 0, 4}, {kDuel, true, 0, 18, 0}, {kTwoLanes, true, 18, 0, 4}};
  for (const auto& each : cases) {
    Begin(each.layout);
    SkillInfo granary = Row(SpendTimeAndGetSp, 2, 1);
    granary.levelUpFactor[0] = 3;
    Unit(granary, {.slot = 0, .stars = 3, .second = each.second, .level = 2});
    Unit(Row(SpendTimeAndGetSp, 2, 0), {.slot = 1, .second = each.second});
    TickSeconds(2.9f);
    EXPECT_EQ(Mine().currentSP_, each.mineByTime);
    EXPECT_EQ(Theirs().currentSP_, each.theirsByTime);
    Clear();

    Enemy({.second = each.second}).HitDamge(0, true, nullptr);
    // Measures what any kill pays and empties the purse, so that the second kill shows the skill's
    // share alone. The flag lets a hit of 0 damage kill.
    const int plainKill = std::exchange(Mine().currentSP_, 0);
    Enemy({.second = each.second}).HitDamge(0, true, &Unit(Row(IfFinishAttackGetSP, 4.5f), {.second = each.second}));
    EXPECT_EQ(Mine().currentSP_ - plainKill, each.mineByKill);
  }
}

// Updates the skill by hand, without ticking the scene, so that steps can be counted exactly. The
// value changes after 60 updates of rest, which is the cool time of one second, and back after 29
// of burst: 60, 89, 149, 178.
TEST_F(UnitSkills, FrenzyAlternatesRestAndBurst) {
  Begin();
  SkillInfo row = Row(BuffAttackSpeedUp, 0.5f);
  row.coolTime = 1;
  SkillBase& skill = *Unit(row).attackSkill_;
  std::vector<int> changes;
  for (int step = 1; step <= 200; ++step) {
    const float before = skill.GetSkillValue();
    skill.UpdateSkill();
    if (skill.GetSkillValue() != before) changes.push_back(step);
  }
  EXPECT_THAT(changes, ElementsAre(60, 89, 149, 178));
}

// Slots run five to a row, so 2, 6 and 8 all touch slot 7. The shooter's own skill adds nothing
// here. Its interval of 100 shrinks by 0.3 to 70, its hit becomes critical for 150, and the enemy
// dies at once without the remaining hp counting as damage.
TEST_F(UnitSkills, NeighboursLendSpeedCriticalsAndKills) {
  Begin();
  Turret& unit = Unit(Shooting(Row(AddDamageToEnemy)), {.slot = 7, .interval = 100});
  Unit(Row(BuffAttackSpeedUpBySide, 0.3f), {.slot = 2});
  Unit(Row(BuffCriticalRateUpBySide, 2), {.slot = 6});
  Unit(Row(EnemyImmediateDie, 1), {.slot = 8});
  const Ref<EnemyBase> enemy = &Enemy();
  Volley();
  EXPECT_NEAR(unit.fireCountdown, 69.5f, 0.5f) << "70, less the flight of the bullet";
  EXPECT_EQ(Mine().myGeneralDeck[0].attackDamage_, 150);
  EXPECT_FALSE(enemy);
}

// Each further gear of the chain adds the factor: 100 + 2 x 12 = 124. Slot 6 touches slot 0 only
// through slot 1. The gear of the other type stands next to the chain but does not join it.
TEST_F(UnitSkills, GearAttackGrowsWithTheChain) {
  Begin();
  Turret& linked = Unit(Row(GearType1, 0.12f), {.slot = 0});
  for (const int slot : {1, 6}) Unit(Row(GearType1), {.slot = slot});
  Turret& other = Unit(Row(GearType2, 0.12f), {.slot = 5});
  EXPECT_EQ(linked.attackSkill_->GetAttackPower(Enemy()), 124);
  EXPECT_EQ(other.attackSkill_->GetAttackPower(Enemy()), 100);
}

// A combo of three gives 10 x (1 + 2 + 3) = 60, and the bonus of region 0 adds a quarter: 75.
TEST_F(UnitSkills, ComboAttackGetsTheRevoltsBonus) {
  Begin();
  SkillBase& skill = *Unit(Row(Combo, 10)).attackSkill_;
  Mine().comboSkillCnt_ = 3;
  Data().bNationSuppressMode_g = true;
  for (const auto& [region, attack] : {std::pair{0, 75}, {1, 60}}) {
    Data().nationSuppressInfo_g.currentBattleRegion_ = region;
    EXPECT_EQ(skill.GetAttackPower(Enemy()), attack);
  }
}

// A fifth of the full 10000 hp is restored: 5000 rises to 7000, and 9000 stops at the maximum. The
// enemy on the player's own board is left as it was.
TEST_F(UnitSkills, TheRemedyHealsTheOpponentsEnemies) {
  Begin();
  Enemy().HP_ = 5000;
  for (const int hp : {5000, 9000}) Enemy({.second = true}).HP_ = hp;
  Unit(Row(HealAllEnemysOrDamageAllEnemys, 0.2f, 1)).attackSkill_->ExcuteSkill(nullptr);
  EXPECT_THAT(Losses(), ElementsAre(5000));
  EXPECT_THAT(Losses(Theirs()), ElementsAre(3000, 0));
}

// The damage is a share of full hp, 800, so enemies with 500 and 800 left both die. They leave the
// list during the skill's own walk through it, and the ones after them must still be hit.
TEST_F(UnitSkills, AmongAlliesTheRemedyHurtsEveryEnemyThoughSomeDieOfIt) {
  Begin(kCoop);
  for (const int hp : {500, 800, 10000}) Enemy().HP_ = hp;
  Enemy({.second = true});
  Unit(Row(HealAllEnemysOrDamageAllEnemys, 1, 0.08f)).attackSkill_->ExcuteSkill(nullptr);
  EXPECT_THAT(Losses(), ElementsAre(800));
  EXPECT_THAT(Losses(Theirs()), ElementsAre(800));
}

// The general drawn comes from the deck of the unit's own board. Both decks are made plain so that
// the new general cannot have the old skill, which would make the HasSkill check meaningless. A
// unit already at seven stars that wins stays unchanged, and an online peer's unit waits for the
// peer's word.
TEST_F(UnitSkills, TimedChangesMoveAStarAndDrawAGeneral) {
  Begin();
  UsePlainDeck(Mine());
  UsePlainDeck(Theirs());
  const auto gambit = [](float chance) {
    SkillInfo row = Row(ChangeUnitAndStarGradeUpDown, chance);
    row.coolTime = 1;
    return row;
  };
  const struct {
    const char* name;
    SkillInfo row;
    UnitSpec unit;
    bool online;
    int stars;
    bool changes;
    int celebrations;
  } cases[] = {
      {"a won gamble", gambit(1), {.stars = 2}, false, 3, true, 0},
      {"a lost gamble", gambit(0), {.stars = 7}, false, 6, true, 0},
      {"won to the top", gambit(1), {.stars = 6}, false, 7, true, 1},
      {"won at the top", gambit(1), {.stars = 7}, false, 7, false, 0},
      {"biding", Row(UpStarAndChaneUnit, 1), {.stars = 6, .level = 3}, false, 7, true, 1},
      {"biding at the top", Row(UpStarAndChaneUnit, 1), {.stars = 7}, false, 7, false, 0},
      {"the computer's", Row(UpStarAndChaneUnit, 1), {.stars = 6, .second = true}, false, 7, true, 0},
      {"the peer's waits for its report", gambit(1), {.second = true}, true, 1, false, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Data().bPvpMode_g = each.online;
    Local().make7StarUnitCnt_ = 0;
    const auto mission = WatchMission(MissionType::PvpMake7Star);
    // The unit is changed in place, so these references stay valid through the change.
    const Turret& unit = Unit(each.row, each.unit);
    const GeneralData& record = unit.unitData_;
    // The change falls between 1.3 and 1.5 seconds, so the stars are checked on both sides of it.
    TickSeconds(1.3f);
    EXPECT_EQ(record.unitStarLevel, each.unit.stars);
    TickSeconds(0.2f);
    EXPECT_EQ(record.unitStarLevel, each.stars);
    EXPECT_EQ(record.unitInGameLevel, each.unit.level);
    EXPECT_EQ(record.generalInfo == unit.GetBoard().myGeneralDeck[record.deckIndex_].generalInfo, each.changes);
    EXPECT_EQ(unit.HasSkill(each.row.type), !each.changes);
    EXPECT_EQ(Local().make7StarUnitCnt_, each.celebrations);
    EXPECT_EQ(mission(), each.celebrations);
    Clear();
  }
}

// With every card a gear and a chance of 0, the gambler of two stars loses one and turns into a
// gear beside the first, which must then count two. The second gambler has a single star, so its
// loss kills it.
TEST_F(UnitSkills, AGambleRefreshesTheBoardWhetherItsUnitChangesOrDies) {
  Begin();
  SkillInfo gambit = Shooting(Row(ChangeUnitAndStarGradeUpDown, 0));
  gambit.coolTime = 0.1f;
  Turret& gear = Unit(Row(GearType1), {.slot = 0});
  for (GeneralData& card : Mine().myGeneralDeck) card.generalInfo = gear.unitData_.generalInfo;
  Enemy();

  Unit(gambit, {.slot = 1, .stars = 2});
  TickSeconds(0.7f);
  EXPECT_EQ(gear.gearSkillCnt_, 2);

  const Ref<Turret> doomed = &Unit(gambit, {.slot = 5});
  // Cleared by hand, so that the 2 expected below can only come from a refresh after the death.
  gear.gearSkillCnt_ = 0;
  TickSeconds(0.7f);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(Mine().UnitCount(), 2);
  EXPECT_EQ(gear.gearSkillCnt_, 2);
}

}  // namespace
}  // namespace Testing
