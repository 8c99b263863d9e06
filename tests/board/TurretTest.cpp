/*
 * Tests how a unit on the board times its volleys, picks its targets and does damage. A volley
 * sends one bullet per star, spread over several ticks, and the damage counts when a bullet lands,
 * to the credit of the unit's deck card. Neighbours, formations and regions change the interval or
 * whether the unit fires at all. The tests watch fireCountdown to catch a volley, then count the
 * bullets in flight or the HP that the enemy lost.
 */
#include <limits>

#include "battle/modes/BattleGameModeBase.h"
#include "board/BoardTest.h"
#include "board/Bullet.h"
#include "skills/SkillBase.h"

namespace Testing {
namespace {

using enum SkillType;

class TurretTest : public BoardTest {
 protected:
  static int BulletsInTheAir() {
    // An inactive bullet can stay among the node's children, so the active ones alone are counted.
    const auto bullets = Local().GetNode().GetAllInChildren<Bullet>();
    return static_cast<int>(
        std::count_if(bullets.begin(), bullets.end(), [](const Bullet* b) { return b->IsActive(); }));
  }
  /// Ticks up to the unit's next volley, and answers the interval that it set out on.
  float NextVolley(const Turret& unit) {
    for (int tick = 0; tick < 600; ++tick) {
      const float before = unit.fireCountdown;
      Tick();
      // The countdown falls until a volley sets it anew, so a rise marks the shot. That tick's
      // kTickSeconds is already off the new value and is added back.
      if (unit.fireCountdown > before) return unit.fireCountdown + kTickSeconds;
    }
    // No volley came within 600 ticks, which is ten seconds.
    return 0;
  }
  /// The damage that one bullet of the unit does.
  std::int64_t Hit(Turret& unit, EnemyBase& enemy, int damage, float criticalChance) {
    const std::int64_t before = enemy.HP_;
    // Keeps the unit's own shots out of the measurement, so that the one bullet below accounts for
    // all the damage.
    unit.SetSilent(true);
    Bullet& bullet = unit.GetBoard().TakeBullet();
    bullet.GetNode().SetWorldPosition(unit.WorldPosition());
    bullet.Seek(enemy, 0, false, damage, criticalChance, unit);
    TickSeconds(1.5f);
    return before - enemy.HP_;
  }
};

TEST_F(TurretTest, FiresABulletForEachStarAndItsDamageCountsAfterItIsGone) {
  Begin(BattleKind::Practice);
  const EnemyBase& enemy = StandingEnemy();
  Turret& unit = PlaceUnit(kMine, 7, 2, 3);
  const int attack = unit.unitData_.ap_;
  NextVolley(unit);
  EXPECT_EQ(BulletsInTheAir(), 1);
  TickSeconds(0.25f);
  EXPECT_EQ(BulletsInTheAir(), 3);

  Local().RemoveUnit(unit);
  TickSeconds(1.5f);
  EXPECT_EQ(enemy.MAXHP_ - enemy.HP_, 3 * attack);
  EXPECT_EQ(Local().myGeneralDeck[2].attackDamage_, 3 * attack);
  EXPECT_EQ(BulletsInTheAir(), 0);
}

TEST_F(TurretTest, AVolleyEndsWithItsTargetAndItsBulletsBurst) {
  Begin(BattleKind::Practice);
  EnemyBase& enemy = StandingEnemy();
  NextVolley(PlaceUnit(kMine, 7, 0, 7));
  enemy.HitDamge(0, true, nullptr);
  TickSeconds(0.25f);
  // Six of the seven bullets were still to come when the target died, and none of them is fired;
  // the one in flight then ends without damage.
  EXPECT_EQ(BulletsInTheAir(), 1);
  TickSeconds(1);
  EXPECT_EQ(BulletsInTheAir(), 0);
  EXPECT_EQ(Local().myGeneralDeck[0].attackDamage_, 0);
}

TEST_F(TurretTest, HoldsItsFireBeforeItsFrameWhenSilencedAndWhileABossEnters) {
  Begin(BattleKind::Practice);
  StandingEnemy();
  // The unit may not fire for 100 frames. The silence begins one tick before that and the boss's
  // entry follows straight after it, so no tick is left in which it could shoot.
  Turret& unit = Local().PlaceUnit(0, Local().MakeUnitData(0, 1), Queue().frameIndex_ + 100);
  Tick(99);
  unit.SetSilent(true);
  Tick(30);
  unit.SetSilent(false);
  Battle().currentGameMode_->bBossAppearState_ = true;
  Tick(30);
  EXPECT_EQ(unit.fireCountdown, 0);

  Battle().currentGameMode_->bBossAppearState_ = false;
  Tick();
  EXPECT_EQ(BulletsInTheAir(), 1);
}

TEST_F(TurretTest, ASetUpClearsTheTargetAndTheSilence) {
  Begin(BattleKind::Practice);
  StandingEnemy();
  Turret& unit = PlaceUnit(kMine, 0, 0, 1);
  NextVolley(unit);
  unit.SetSilent(true);
  ASSERT_TRUE(unit.GetNode().Find("silentImg_")->IsActive());
  unit.Rebind();
  EXPECT_FALSE(unit.target);
  EXPECT_FALSE(unit.GetNode().Find("silentImg_")->IsActive());
  EXPECT_GT(NextVolley(unit), 0) << "it fires again";
}

TEST_F(TurretTest, NeighboursInARowOrColumnAndAFormationShortenTheInterval) {
  Begin(BattleKind::Practice,
        {GeneralWith(AddAttackByCntAndFormationMatchEffect), GeneralWith(BuffAttackSpeedUpBySide)});
  StandingEnemy();
  const Turret& unit = PlaceUnit(kMine, 4, 0, 1);
  for (const int slot : {3, 5, 8}) PlaceUnit(kMine, slot, 1, 1);  // only the first is its neighbour
  // With five slots in a row, slot 9 lies under slot 4, while slot 5 starts the next row and slot
  // 8 is diagonal to it.
  Turret& below = PlaceUnit(kMine, 9, 1, 1);
  const float base = unit.unitData_.attackSpeed_;
  const float factor = below.attackSkill_->m_skillFactor[0];

  EXPECT_NEAR(NextVolley(unit), base * (1 - 2 * factor), 1e-4);
  below.SetSilent(true);
  EXPECT_NEAR(NextVolley(unit), base * (1 - factor), 1e-4);
  PlaceUnit(kMine, 10, 0, 1);
  // The second unit of card 0 completes the formation, which halves the interval left by the one
  // neighbour that isn't silenced.
  EXPECT_NEAR(NextVolley(unit), base * (1 - factor) / 2, 1e-4);
}

TEST_F(TurretTest, FormationsCountBothLanesAndGearChainsOnlyTheirOwnKind) {
  Begin(BattleKind::History,
        {GeneralWith(AddAttackByCntAndFormationMatchEffect2), GeneralWith(GearType1), GeneralWith(GearType2)});
  const Turret& wedge = PlaceUnit(kMine, 14, 0, 1);
  EXPECT_TRUE(wedge.bActivate_AddAttackByCntAndFormationMatchEffect2);
  PlaceUnit(kNet, 14, 0, 1);
  // The formation held with one such unit; the one in the other lane is counted too and breaks it.
  EXPECT_FALSE(wedge.bActivate_AddAttackByCntAndFormationMatchEffect2);

  for (const int slot : {0, 5, 10, 11, 4}) PlaceUnit(kMine, slot, 1, 1);
  PlaceUnit(kMine, 6, 2, 1);
  // Slots 0, 5 and 10 form a column and 11 is next to 10, which makes a chain of four. Slot 4
  // touches none of them, and slot 6 touches 5 and 11 but is a gear of the other type.
  for (const auto& [slot, chain] : {std::pair{0, 4}, {11, 4}, {4, 1}, {6, 1}}) {
    EXPECT_EQ(Local().GetTurret(slot)->gearSkillCnt_, chain) << slot;
  }
}

TEST_F(TurretTest, TheCoupleAndTheBuffEventRaiseAShot) {
  Begin(BattleKind::Practice);
  const GeneralCoupleInfo couple{.AddCriticalRate = 7, .AddAttackPower = 10};
  Local().coupleBuff_ = &couple;
  const int general = Local().myGeneralDeck[0].generalInfo->id;
  Data().g_buffEventExcel_ =
      Table<BuffEventEntity>({{.Id = 1, .GeneralIds = {general}, .BuffTypes = {0}, .BuffValues = {20}}});
  Data().buffEventId_g = 1;
  Data().buffEventRemainTime_g = 60;
  EnemyBase& enemy = StandingEnemy();
  Turret& unit = PlaceUnit(kMine, 0, 0, 1);
  unit.unitData_.ap_ = 105;

  NextVolley(unit);
  unit.SetSilent(true);
  TickSeconds(1.5f);
  EXPECT_EQ(unit.criticalRate_, 12);
  // The event's 20 percent is taken from 115, after the couple's share; taken from 105 it would be
  // 21, and the sum 136.
  EXPECT_EQ(enemy.MAXHP_ - enemy.HP_, 138);  // 105 + 10 (of 10.5), + 23
}

TEST_F(TurretTest, TwoRegionsForbidSomeTargets) {
  Begin(BattleKind::Occupy);
  EnemyBase& enemy = StandingEnemy();
  const Turret& unit = PlaceUnit(kMine, 0, 0, 1);
  enemy.unitData_.generalInfo = unit.unitData_.generalInfo;
  for (const auto& [region, bullets] : {std::pair{10, 0}, {11, 1}}) {
    Data().nationOccupyInfo_g.currentBattleRegion_ = region;
    // In region 10 this runs through its 600 ticks without a shot at an enemy that shares the
    // unit's general; in region 11 the unit fires.
    NextVolley(unit);
    EXPECT_EQ(BulletsInTheAir(), bullets);
  }
}

TEST_F(TurretTest, CriticalHitsTruncateAndSaturate) {
  BeginOnline();
  Data().totalCriticalDamage_g = 150;
  Data().enemyTotalCriticalDamage_ = 300;
  EnemyBase& enemy = StandingEnemy();
  Turret& unit = PlaceUnit(kMine, 0, 0, 1);

  EXPECT_EQ(Hit(unit, enemy, 101, 100), 101);
  // A critical hit at 150 percent makes 151.5 of 101, cut to 151. The peer's unit below goes by
  // the enemy's 300 percent instead.
  EXPECT_EQ(Hit(unit, enemy, 101, 200), 151);
  EXPECT_EQ(Hit(PlaceUnit(kNet, 0, 0, 1), enemy, 101, 200), 303);
  // The product would be 3000000000, more than an int holds.
  EXPECT_EQ(Hit(unit, enemy, 2000000000, 200), std::numeric_limits<int>::max());
  enemy.unitData_.criticalDamageDown_ = 200;
  // 150 less 200 is below zero, and the damage stops at 0 instead of healing the enemy.
  EXPECT_EQ(Hit(unit, enemy, 101, 200), 0);
}

}  // namespace
}  // namespace Testing
