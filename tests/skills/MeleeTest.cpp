/*
 * Tests units that strike enemies on the road beside their slot, either with single thrusts or
 * with blades that turn around the unit. Fighter builds both kinds, and the tests place enemies at
 * measured offsets from the unit to find the edge of its reach. Thrusts are read from the enemy's
 * loss, which is a share of its remaining hit points. For blades, BladesOf counts the active
 * colliders below the unit, since resting blades stay there switched off.
 */
#include "engine/scene/Scenes.h"
#include "skills/SkillTest.h"
#include "skills/melee/SkillMeleeCollider.h"

namespace Testing {
namespace {

using enum SkillType;

class Melee : public SkillTest {
 protected:
  Turret& Fighter(SkillType type, float share, UnitSpec spec) {
    constexpr int kThrust = 10027;
    constexpr int kBlade = 10028;
    // Row gives a unit that does not attack, so the Melee target has to be set for the fighter to
    // act by itself.
    SkillInfo row = Shooting(Row(type, share), TargetType::Melee);
    row.hitEffectId = type == MeleeAttack ? kThrust : kBlade;
    return Unit(row, spec);
  }

  static int BladesOf(const Turret& unit) {
    const auto blades = unit.GetNode().GetAllInChildren<SkillMeleeCollider>();
    return static_cast<int>(std::count_if(blades.begin(), blades.end(), std::mem_fn(&Component::IsActive)));
  }
};

TEST_F(Melee, AThrustHitsThoseWhoPassTheUnitsEdge) {
  Begin();
  // The band along an edge ends between 0.24 and 0.26 from the unit's centre. The waypoint matters
  // as well as the place: the left edge strikes at waypoint 1 but not 2, the right at 4 but not 3.
  // One thrust takes 1000 of 10000, and the corner unit's second takes a tenth of the remaining
  // 9000, which makes 1900.
  const struct {
    const char* name;
    int slot;
    Vec2 offset;
    int waypoint;
    bool otherBoard;
    int loss;
  } cases[] = {
      {"left", 5, {-0.85f, 0.24f}, 1, false, 1000},
      {"left, beyond the band", 5, {-0.85f, -0.26f}, 1, false, 0},
      {"left, round the corner", 5, {-0.85f, 0}, 2, false, 0},
      {"right", 14, {0.85f, 0}, 4, false, 1000},
      {"right, before the corner", 14, {0.85f, 0}, 3, false, 0},
      {"front", 2, {0.24f, 0.85f}, 2, false, 1000},
      {"front, beyond the band", 2, {0.26f, 0.85f}, 2, false, 0},
      {"front, the opponent's", 2, {0, 2}, 2, true, 0},
      {"a corner strikes twice", 0, {0, 0}, 1, false, 1900},
      {"an inner slot", 6, {0, 0}, 1, false, 0},
  };
  for (const bool second : {false, true}) {
    for (const auto& each : cases) {
      const Turret& unit = Fighter(MeleeAttack, 0.1f, {.slot = each.slot, .second = second});
      const EnemyBase& enemy = Enemy(
          {.at = unit.WorldPosition() + each.offset, .waypoint = each.waypoint, .second = second != each.otherBoard});
      unit.attackSkill_->ExcuteSkill(nullptr);
      EXPECT_EQ(Lost(enemy), each.loss) << each.name;
      EXPECT_EQ(Showing("Thrust") > 0, each.loss > 0) << each.name;
      Clear();
      // Clear removes units and enemies but does not wait for effects. The pause lets the last
      // thrust fade, or the next case would count it in Showing.
      TickSeconds(0.3f);
    }
  }
}

TEST_F(Melee, EachStarThrustsAgainAndReachesThePartnersEnemies) {
  Begin(kCoop);
  const Turret& unit = Fighter(MeleeAttack, 0.1f, {.slot = 2, .stars = 3});
  const EnemyBase& enemy = Enemy({.at = unit.WorldPosition() + Vec2(0, 0.85f), .waypoint = 3, .second = true});
  // The default interval of 1000 s allows one volley, so the three losses come from the three
  // stars, each thrust taking a tenth of what the one before has left.
  TickSeconds(1);
  EXPECT_EQ(Lost(enemy), 1000 + 900 + 810);
}

TEST_F(Melee, NeighboursAndTheCoupleSharpenABlow) {
  Begin();
  const GeneralCoupleInfo couple{.AddCriticalRate = 50, .AddAttackPower = 10};
  Mine().coupleBuff_ = &couple;
  const Turret& unit = Fighter(MeleeAttack, 0.1f, {.slot = 2});
  Unit(Row(BuffCriticalRateUpBySide, 0.45f), {.slot = 1});
  Unit(Row(EnemyImmediateDie, 0.25f), {.slot = 7});
  const EnemyBase& first = Enemy({.at = unit.WorldPosition(), .criticalRateDown = 0, .criticalDamageDown = 50});
  // The two blows differ in their last draw alone. The neighbour's share of 0.25 kills on a draw
  // below 25, so 25 leaves an ordinary loss and 24 is fatal.
  Rig({{100, 99}, {100, 25}});
  unit.attackSkill_->ExcuteSkill(nullptr);
  EXPECT_EQ(Lost(first), 1600);
  Rig({{100, 99}, {100, 24}});
  unit.attackSkill_->ExcuteSkill(nullptr);
  EXPECT_FALSE(first.IsAlive());
}

TEST_F(Melee, BladesShowByStarsWhileAnEnemyIsNear) {
  Begin();
  // The number of blades is half the stars, rounded up from three stars on: 2 gives 1, 3 and 4
  // give 2, 5 gives 3. An enemy at 0.75 along the edge is too far, and an inner slot shows none
  // even with an enemy close by.
  const struct {
    int slot, stars;
    float offset;
    int blades;
  } cases[] = {{5, 2, 0.6f, 1}, {5, 3, 0.6f, 2}, {5, 4, 0.6f, 2}, {5, 5, 0.6f, 3}, {5, 5, 0.75f, 0}, {6, 5, 0, 0}};
  for (const auto& each : cases) {
    Turret& unit = Fighter(MeleeRotateAttack, 0, {.slot = each.slot, .stars = each.stars});
    Enemy({.at = unit.WorldPosition() + Vec2(-0.85f, each.offset)});
    TickSeconds(0.6f);
    EXPECT_EQ(BladesOf(unit), each.blades) << each.stars;
    // Silencing takes the blades away at once, without waiting for a tick.
    unit.SetSilent(true);
    EXPECT_EQ(BladesOf(unit), 0);
    Clear();
  }
}

TEST_F(Melee, ABladeHitsOnceAsItPassesAndAgainAfterItsPause) {
  Begin();
  Turret& unit = Fighter(MeleeRotateAttack, 0, {.slot = 5});
  const EnemyBase& enemy = Enemy({.at = unit.WorldPosition() + Vec2(-1.25f, 0)});
  const EnemyBase& outside = Enemy({.at = unit.WorldPosition() + Vec2(-1.31f, 0)});
  // With a share of 0 each hit deals the minimum of 1, so the loss is simply the number of hits:
  // one for each of the three turns. The reach ends between 1.25 and 1.31.
  TickSeconds(0.4f + 3 * 0.6f);
  EXPECT_EQ(Lost(enemy), 3) << "a turn takes 0.6 s, and a hit deals at least 1";
  EXPECT_EQ(Lost(outside), 0);

  // Without a target the blade stands still and stays sharp, even for the other board's enemies.
  Mine().enemyList_.clear();
  unit.target = nullptr;
  TickSeconds(0.2f);
  const EnemyBase& stray =
      Enemy({.at = unit.GetNode().GetInChildren<SkillMeleeCollider>()->WorldPosition(), .second = true});
  // The first tick is kept out of the count, so that a strike on arrival does not blur it. The
  // next 60 ticks then bring five hits, one every 12 on average.
  Tick();
  const std::int64_t before = Lost(stray);
  Tick(60);
  EXPECT_EQ(Lost(stray) - before, 5);
}

TEST_F(Melee, BladesStayOutThroughABossEntranceAndRestWhenTheBossFalls) {
  Begin();
  Turret& unit = Fighter(MeleeRotateAttack, 0, {.slot = 5});
  Enemy({.at = unit.WorldPosition() + Vec2(-1.25f, 0)});
  TickSeconds(0.6f);
  ASSERT_EQ(BladesOf(unit), 1);

  auto& boss = static_cast<BossEnemyControl&>(Enemy({.type = EnemyType::Boss}));
  Mode().bBossAppearState_ = true;
  boss.SetAppearAction();
  TickSeconds(0.5f);
  EXPECT_EQ(BladesOf(unit), 1) << "the unit waits, and its blades with it";

  Mode().bBossAppearState_ = false;
  // The other enemy is still within reach, so it is the fall of the boss that puts the blades
  // away, and it does so without a tick.
  boss.HitDamge(std::numeric_limits<int>::max(), false, nullptr);
  EXPECT_EQ(BladesOf(unit), 0);
}

TEST_F(Melee, ThirtyUnitsKeepTheirOwnBladesAndGiveThemBack) {
  Begin();
  for (const bool second : {false, true}) {
    for (int slot = 0; slot < Board::kSlots; ++slot) Fighter(MeleeRotateAttack, 0, {.slot = slot, .second = second});
  }
  // Rebinding a unit that already has its blades must not give it another set; the count of three
  // below would show it.
  Mine().GetTurret(3)->Rebind();
  for (const Turret* unit : Scenes::Instance().Root().GetAllInChildren<Turret>()) {
    EXPECT_EQ(unit->GetNode().GetAllInChildren<SkillControl>().size(), 3U);
  }
  Clear();
  EXPECT_EQ(Showing("Blade"), 0);
  // Three controls for each of 30 units make 90. They must still exist after the units are gone,
  // because blades are handed back for reuse and not destroyed.
  EXPECT_EQ(Scenes::Instance().Root().GetAllInChildren<SkillControl>().size(), 90U);
}

}  // namespace
}  // namespace Testing
