/*
 * Chooses landing places by drawing a waypoint and then a distance along the stretch of road
 * beside it. The draws come from the side's generator, so their number and order matter as much as
 * their results: an extra draw would shift all that follow. Obstacles may instead land just ahead
 * of the leading enemy.
 */
#include "skills/objects/RoadPlaces.h"

#include "battle/BattleMainMgr.h"
#include "battle/Waypoints.h"
#include "skills/Battlefield.h"

namespace Vask {
namespace {

constexpr int kUprightLengthInTenths = 30;
constexpr int kLevelLengthInHundredths = 235;
constexpr int kAnywherePercent = 60;
constexpr float kLead = 1;

/// The sign of y towards the middle of the field.
float Inwards(bool side) { return side ? -1.0f : 1.0f; }

// An index past the end gives the last waypoint: 6 on a path of five points gives point 4.
Vec2 Waypoint(bool side, int index) {
  const Path& path = PathOf(SideOf(side));
  return path[std::min(static_cast<size_t>(index), path.size() - 1)];
}

int DrawWaypoint(bool side) {
  const int count = static_cast<int>(PathOf(PlayerState::PlayMine).size());
  return Draw(side, IsCoopLayout() ? count - 1 : count);
}

// Waypoints 0 and 4 lead inwards, 1 and 2 to the right, and 3 outwards. For the first board,
// waypoint 3 and a draw of 12 lower y by 1.2. `upright` is a lambda so that the level stretches
// don't use up its draw.
Vec2 SomewhereBeyond(bool side, int waypoint) {
  const auto upright = [side] { return Inwards(side) * 0.1f * static_cast<float>(Draw(side, kUprightLengthInTenths)); };
  Vec2 place = Waypoint(side, waypoint);
  switch (waypoint) {
    case 0:
    case 4: place.y += upright(); break;
    case 1:
    case 2: place.x += 0.01f * static_cast<float>(Draw(side, kLevelLengthInHundredths)); break;
    case 3: place.y -= upright(); break;
    default: break;
  }
  return place;
}

/// A step of `kLead` in the direction of `sign` that stops at the limit.
float Advance(float from, float sign, float limit) {
  return sign > 0 ? std::min(from + kLead, limit) : std::max(from - kLead, limit);
}

Vec2 AheadOf(const EnemyBase& enemy, bool side) {
  Vec2 place = enemy.Position();
  const Vec2 goal = enemy.Target();
  if (enemy.bNetworkPlay_ != side) {
    if (enemy.wayPointIndex == kFirstSharedWaypoint) place.x = Advance(place.x, 1, goal.x);
    return place;
  }
  switch (enemy.wayPointIndex) {
    case 1: place.y = Advance(place.y, Inwards(side), goal.y); break;
    case 2: place.x += kLead; break;
    case 3: place.x = Advance(place.x, 1, goal.x); break;
    case 4: place.y = Advance(place.y, -Inwards(side), goal.y); break;
    default: break;
  }
  return place;
}

}  // namespace

Vec2 RandomRoadPlace(bool side) { return SomewhereBeyond(side, DrawWaypoint(side)); }

Vec2 RandomRoadCorner(bool side) {
  return Waypoint(side, IsCoopLayout() ? Draw(side, 2) : BattleMainMgr::GetRand(!side, 1, 4));
}

// The waypoint is drawn before the chance because it is also the fallback when no enemy leads.
Vec2 ObstaclePlace(bool side) {
  const int waypoint = DrawWaypoint(side);
  if (Chance(side, kAnywherePercent)) return SomewhereBeyond(side, waypoint);
  const EnemyBase* leader = FindLeader(side, FurthestWaypoint(Board::Of(side)));
  return leader != nullptr ? AheadOf(*leader, side) : Waypoint(side, waypoint);
}

}  // namespace Vask
