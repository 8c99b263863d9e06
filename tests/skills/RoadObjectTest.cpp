/*
 * Checks where traps and barricades are put on the road, whom they affect and for how long. The
 * first tests call the placing functions directly with rigged draws. The later ones use Place,
 * which drives a real unit until one object exists and then silences it, so that timing and reach
 * can be measured on that object alone. Expected places are given relative to waypoints and
 * mirrored vertically for the second side.
 */
#include "battle/Waypoints.h"
#include "skills/SkillTest.h"
#include "skills/objects/RoadPlaces.h"

namespace Testing {
namespace {

using enum ObjectActiveType;

// The tolerance absorbs float rounding from the path arithmetic, and the message gives the error
// on each axis.
MATCHER_P(IsAt, place, "") {
  *result_listener << "it is off by " << arg.x - place.x << ", " << arg.y - place.y;
  return glm::distance(arg, place) < 1e-3f;
}

Vec2 Waypoint(bool second, int index) { return PathOf(SideOf(second))[index]; }

class RoadObjects : public SkillTest {
 protected:
  /// Has a new unit place one object, and dismisses it.
  void Place(const SkillInfo& row, UnitSpec spec, const std::vector<Roll>& rolls) {
    Turret& unit = Unit(row, spec);
    // The generator is seeded after the unit has been placed, so the rolls go to the skill's own
    // draws. The board must hold no object yet: the loop below would end at once and nothing would
    // be placed.
    Rig(rolls);
    while (Objects().empty()) unit.attackSkill_->UpdateSkill();
    unit.SetSilent(true);
  }

  SkillInfo Trap(float seconds) {
    return Installing({.installTime = 0.5f,
                       .activeType = AttackObstacle,
                       .activeInterval = 0.5f,
                       .objectSize = 0.5f,
                       .prefabName = "Ambush"},
                      seconds);
  }

  SkillInfo Barricade(float seconds) {
    return Installing({.installTime = 0.5f, .activeType = Obstacle, .objectSize = 0.35f, .prefabName = "Barricade"},
                      seconds, 1);
  }

  /// The draws that put an obstacle of a duel on waypoint 1.
  const std::vector<Roll> kOnFirstCorner{{5, 1}, {100, 0}, {235, 0}};
};

TEST_F(RoadObjects, RandomPlacesFollowEachSidesRoad) {
  Begin();
  // The second draw is a distance along the road. From waypoints 0, 3 and 4 it runs vertically in
  // tenths, so 12 means 1.2; from 1 and 2 it runs horizontally in hundredths, so 200 means 2.
  const struct {
    int waypoint;
    Roll shift;
    Vec2 offset;
  } cases[] = {{0, {30, 12}, {0, 1.2f}},
               {1, {235, 200}, {2, 0}},
               {2, {235, 7}, {0.07f, 0}},
               {3, {30, 29}, {0, -2.9f}},
               {4, {30, 5}, {0, 0.5f}}};
  for (const bool second : {false, true}) {
    for (const auto& each : cases) {
      Rig({{5, each.waypoint}, each.shift});
      const Vec2 expected = Waypoint(second, each.waypoint) + each.offset * Vec2(1, second ? -1 : 1);
      EXPECT_THAT(RandomRoadPlace(second), IsAt(expected)) << each.waypoint;
    }
  }
}

TEST_F(RoadObjects, AnObstacleMayBeThrownAheadOfTheLeader) {
  Begin();
  // Places are given from the waypoint that the enemy walks to, for the local road.
  const struct {
    int waypoint;
    Vec2 enemy, place;
  } cases[] = {{1, {0, -2}, {0, -1}},   {1, {0, -0.4f}, {0, 0}}, {2, {-0.4f, 0}, {0.6f, 0}},
               {3, {-0.4f, 0}, {0, 0}}, {4, {0, 2}, {0, 1}},     {4, {0, 0.4f}, {0, 0}}};
  for (const bool second : {false, true}) {
    const Vec2 mirror(1, second ? -1 : 1);
    for (const auto& each : cases) {
      const Vec2 goal = Waypoint(second, each.waypoint);
      // A straggler at the start, added first, shows that the leader is chosen by progress and not
      // by its place in the list.
      Enemy({.at = Waypoint(second, 0), .waypoint = 0, .second = second});
      Enemy({.at = goal + each.enemy * mirror, .waypoint = each.waypoint, .second = second});
      Rig({{5, 0}, {100, 60}});
      EXPECT_THAT(ObstaclePlace(second), IsAt(goal + each.place * mirror)) << each.waypoint;
      Clear();
    }
  }
  // The same draw of 60 asks for a throw ahead, but with nobody to lead, the waypoint from the
  // first draw is used as it is.
  Rig({{5, 3}, {100, 60}});
  EXPECT_THAT(ObstaclePlace(false), IsAt(Waypoint(false, 3))) << "without enemies";
}

TEST_F(RoadObjects, AnObstacleFreesAllItHeldWhereverTheyAreNow) {
  Begin();
  const Vec2 corner = Waypoint(false, 1);
  EnemyBase& near = Enemy({.at = corner + Vec2(0.3f, 0), .waypoint = 2});
  EnemyBase& routed = Enemy({.at = corner, .waypoint = 2});
  EnemyBase& far = Enemy({.at = corner + Vec2(0.4f, 0), .waypoint = 2});
  EnemyBase& opponents = Enemy({.at = corner, .second = true});
  Place(Barricade(1), {}, kOnFirstCorner);
  // The barricade flies for 0.5 s and then stands for 1 s. The checks at 0.4, 1.4 and 1.6 s
  // therefore see it in the air, in place and gone. Its size of 0.35 covers the enemy at 0.3 but
  // not the one at 0.4.
  TickSeconds(0.4f);
  EXPECT_TRUE(near.bMove_) << "still in the air";
  TickSeconds(1);
  EXPECT_FALSE(near.bMove_ || routed.bMove_);
  EXPECT_TRUE(far.bMove_ && opponents.bMove_);

  // The routed enemy is moved out of reach while held, so a release that looked just at enemies
  // near the barricade would leave it stuck.
  routed.GoToStartPoint();
  TickSeconds(0.2f);
  EXPECT_TRUE(near.bMove_ && routed.bMove_);
  EXPECT_TRUE(Objects().empty());
}

TEST_F(RoadObjects, ATrapHitsBothLanesFromItsLandingUntilItExpires) {
  Begin(kCoop);
  const Vec2 corner = Waypoint(false, 1);
  EnemyBase& critical = Enemy({.at = corner, .waypoint = 2, .criticalRateDown = kAlwaysCritical});
  EnemyBase& partners = Enemy({.at = corner + Vec2(0.45f, 0), .waypoint = 2, .second = true});
  EnemyBase& far = Enemy({.at = corner + Vec2(0.55f, 0), .waypoint = 2});
  Place(Trap(1.2f), {.stars = 2, .interval = 1}, {{2, 1}});
  // The trap strikes on landing and every 0.5 s after that, which fits three times into its 1.2 s.
  // Two stars deal 200, or 300 as a critical hit, and the general is credited with both lanes: 900
  // + 600.
  TickSeconds(2.5f);
  EXPECT_EQ(Lost(critical), 3 * 300);
  EXPECT_EQ(Lost(partners), 3 * 200);
  EXPECT_EQ(Lost(far), 0);
  EXPECT_EQ(Mine().myGeneralDeck[0].attackDamage_, 1500);
  EXPECT_TRUE(Objects().empty());
}

TEST_F(RoadObjects, MoreStarsLayTrapsFaster) {
  Begin();
  Unit(Trap(0), {.stars = 3, .interval = 1.2f});
  // Three stars divide the interval of 1.2 s to 0.4 s, and five of those fit into 2.2 s.
  TickSeconds(0.4f + 2.2f);
  EXPECT_EQ(Objects().size(), 5U);
}

TEST_F(RoadObjects, TheSouthernRebelsIgnoreThem) {
  Begin();
  Data().bNationSuppressMode_g = true;
  Data().nationSuppressInfo_g.currentBattleRegion_ = SuppressRegion::NamMan;
  for (const bool trap : {true, false}) {
    const EnemyBase& enemy = Enemy({.at = Waypoint(false, 1), .waypoint = 2});
    Place(trap ? Trap(5) : Barricade(5), {.interval = 1}, trap ? std::vector<Roll>{{3, 0}} : kOnFirstCorner);
    TickSeconds(1);
    // The object has landed exactly on the enemy, so the missing effect cannot come from a missed
    // placement.
    EXPECT_THAT(Objects().at(0)->WorldPosition(), IsAt(enemy.Position()));
    EXPECT_TRUE(enemy.bMove_);
    EXPECT_EQ(Lost(enemy), 0);
    Clear();
  }
}

TEST_F(RoadObjects, AMarkedEnemyLeavesEmbersUnlessItIsImmune) {
  Begin();
  SkillInfo row = Row(SkillType::DebuffActivateObjectIfEnemyDie, 12.9f);
  row.objectId = 500;
  SkillBase& skill = *Unit(row, {.stars = 3}).attackSkill_;
  const EnemyBase& follower = Enemy({.at = {1.2f, 0}});
  // A rate of 99 does not keep the mark off, while 100 does, so two deaths leave one object. The
  // follower's loss is not credited to the general.
  for (const int antiDebuffRate : {99, 100}) {
    EnemyBase& marked = Enemy({.at = {1, 0}, .antiDebuffRate = antiDebuffRate});
    skill.OnBulletHit(marked);
    marked.HitDamge(0, true, nullptr);
  }
  TickSeconds(0.9f);
  ASSERT_EQ(Objects().size(), 1U);
  EXPECT_EQ(Lost(follower), 36);
  EXPECT_EQ(Mine().myGeneralDeck[0].attackDamage_, 0);
}

}  // namespace
}  // namespace Testing
