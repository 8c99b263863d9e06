/*
 * Asks targeting strategies for their choice, without firing, and compares it with enemies placed
 * at known points of the road. Walking puts an enemy a given distance before its waypoint, Aiming
 * adds a unit with the strategy, and Choice asks that unit once. Progress on the road, hit points,
 * existing debuffs, the shared random seed and the order of the enemy list all influence the
 * result, so the tests vary them separately.
 */
#include "battle/Waypoints.h"
#include "skills/SkillTest.h"
#include "skills/targeting/TargetingBase.h"

namespace Testing {
namespace {

using enum TargetType;

class Targeting : public SkillTest {
 protected:
  /// An enemy so far before its waypoint.
  EnemyBase* Walking(int waypoint, float distance, std::int64_t hp = 100, bool second = false) {
    // The distance is measured back towards the previous waypoint, so the waypoint must be at
    // least 1.
    const Path& path = PathOf(SideOf(second));
    return &Enemy({.at = MoveTowards(path[waypoint], path[waypoint - 1], distance),
                   .hp = hp,
                   .waypoint = waypoint,
                   .second = second});
  }

  Turret& Aiming(TargetType strategy) {
    const SkillInfo burning = Installing({.lifeTime = -1, .activeType = ObjectActiveType::Attack}, 1);
    // Using the unit count as the slot fills the board from slot 0, in the order in which the
    // strategies are listed.
    return Unit(Shooting(burning, strategy), {.slot = Mine().UnitCount()});
  }

  static EnemyBase* Choice(const Turret& unit) { return unit.targetingUpdate->UpdateTarget(); }
};

TEST_F(Targeting, EachStrategyPicksItsEnemyAndNobodyFromAnEmptyRoad) {
  Begin();
  const std::vector strategies{NearToTurret,
                               NearEndPoint,
                               NearEndPointAndNoDebuff,
                               NearEndPointAndNoObjectDebuff,
                               StrongEnemy,
                               StrongEnemyAndNoDebuff,
                               WeakEnemy,
                               RandomEnemy};
  // The weakest enemy, and the furthest along, is on the other board, where a duel must not let
  // anyone aim at it.
  Walking(4, 0.05f, 1, true);
  for (const TargetType strategy : strategies) EXPECT_EQ(Choice(Aiming(strategy)), nullptr);

  EnemyBase* beside = Walking(1, 0.85f, 5'000'000'000);
  EnemyBase* atCorner = Walking(2, 0.1f, 3'000'000'000);
  EnemyBase* strong = Walking(3, 2, 9'000'000'000);
  EnemyBase* leader = Walking(3, 1, 9'000'000'000);
  Walking(3, 1, 3'000'000'000);
  // Without debuffs in play, the two NoDebuff variants of NearEndPoint compare the distance to the
  // next waypoint alone, so 0.1 before waypoint 2 beats the leader at waypoint 3. Equal hit points
  // or equal places go to the enemy added first. The hit points exceed an int, so they must be
  // compared in 64 bits. RandomEnemy has no entry here.
  const std::vector expected{beside, leader, atCorner, atCorner, strong, strong, atCorner};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Choice(*Mine().buildedUnitTurrets[i]), expected[i]) << i;
}

TEST_F(Targeting, DebuffersMoveOnToFreshEnemiesUntilThereAreNone) {
  Begin();
  EnemyBase* atCorner = Walking(1, 0.1f, 200);
  EnemyBase* strong = Walking(1, 1, 300);
  EnemyBase* leader = Walking(3, 2, 100);
  const struct {
    TargetType strategy;
    // The fourth choice comes when all three are marked: the strategy then falls back to the plain
    // leader or the plain strongest. The enemies keep their marks from one case to the next, yet
    // count as fresh for the next unit.
    std::vector<EnemyBase*> order;
  } cases[] = {
      {NearEndPointAndNoDebuff, {atCorner, strong, leader, leader}},
      {StrongEnemyAndNoDebuff, {strong, atCorner, leader, strong}},
      {NearEndPointAndNoObjectDebuff, {atCorner, strong, leader, leader}},
  };
  for (const auto& each : cases) {
    SkillInfo marking = Shooting(Row(SkillType::DebuffActivateObjectIfEnemyDie), each.strategy);
    marking.objectId = 500;
    const Turret& unit = each.strategy == NearEndPointAndNoObjectDebuff ? Unit(marking) : Aiming(each.strategy);
    for (EnemyBase* next : each.order) {
      ASSERT_EQ(Choice(unit), next) << static_cast<int>(each.strategy);
      unit.attackSkill_->OnBulletHit(*next);
    }
  }
}

TEST_F(Targeting, TheRandomStrategyWalksTheDigitsOfTheSeed) {
  Begin();
  Data().myRandomSeed_g = -3141592;
  Turret& unit = Aiming(RandomEnemy);
  const std::vector enemies{Walking(1, 1), Walking(1, 1), Walking(1, 1)};
  // The digits 3 1 4 1 5 9 2, taken modulo the three enemies, give 0 1 1 1 2 0 2, and then start
  // again with 3 1. The minus sign plays no part.
  for (const int position : {0, 1, 1, 1, 2, 0, 2, 0, 1}) EXPECT_EQ(Choice(unit), enemies[position]);

  // The int minimum has no positive counterpart in an int, so it tests how the sign is dropped.
  // Rebind comes after the change so that the unit starts over with the new seed.
  Data().myRandomSeed_g = std::numeric_limits<int>::min();
  unit.Rebind();
  for (const int position : {2, 1, 1, 0}) EXPECT_EQ(Choice(unit), enemies[position]);
}

TEST_F(Targeting, PartnersShareTheEnemiesOnTheCommonRoad) {
  Begin(kCoop);
  const Turret& front = Aiming(NearEndPoint);
  const Turret& random = Aiming(RandomEnemy);
  Walking(1, 0.1f, 100, true);
  // A partner's enemy still walking to waypoint 1 is not on the common road yet; from waypoint 2
  // on it can be chosen.
  EXPECT_EQ(Choice(front), nullptr);

  EnemyBase* first = Walking(2, 1, 100, true);
  EnemyBase* last = Walking(2, 2, 100, true);
  EXPECT_EQ(Choice(random), last);
  Walking(1, 0.1f);
  EXPECT_EQ(Choice(front), first) << "its own enemy is a waypoint behind";
  // It stands at the same point as the partner's first enemy and was added later, so neither
  // progress nor age explains why it is preferred.
  EnemyBase* own = Walking(2, 1);
  EXPECT_EQ(Choice(front), own) << "its own comes first among equals";
}

}  // namespace
}  // namespace Testing
