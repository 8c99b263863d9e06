#pragma once

#include <vector>

#include "board/Board.h"
#include "board/enemies/EnemyBase.h"
#include "core/tables/SkillTypes.h"

// What skills ask about the battle around them. A side is `true` for the second board.
namespace Vask {

/// Enemies gathered before they are struck, as a kill changes the board's own list. Good until the tick ends.
using EnemyList = std::vector<EnemyBase*>;

/// From this waypoint on, the two lanes of the co-operative layout run together.
inline constexpr int kFirstSharedWaypoint = 2;

bool IsCoopLayout();
/// A boss is making its entrance, during which skill objects rest.
bool IsBossAppearing();
/// Whether a person plays the second board, on another device.
bool HasHumanPeer();
/// Whether the side is the player's: the local board, or the second lane of a stage or nation battle.
bool IsPlayersSide(bool side);

/// One draw, from 0 up to but not including `count`.
int Draw(bool side, int count);
/// One draw: whether a chance of so many percent comes up.
inline bool Chance(bool side, int percent) { return Draw(side, 100) < percent; }

/// 0 for a value that names no size.
float SplashRadius(SkillRangeType range);

/// `visit` must not kill.
template <class Visitor>
void ForEachEnemy(const Board& board, Visitor&& visit) {
  for (const Ref<EnemyBase>& entry : board.enemyList_) {
    if (EnemyBase* enemy = entry) visit(*enemy);
  }
}

/// The enemies that a side's units can aim at: its own, then the partner's on the shared road.
template <class Visitor>
void ForEachEnemyInSight(bool side, Visitor&& visit) {
  ForEachEnemy(Board::Of(side), visit);
  if (!IsCoopLayout()) return;
  ForEachEnemy(Board::Of(!side), [&](EnemyBase& enemy) {
    if (enemy.wayPointIndex >= kFirstSharedWaypoint) visit(enemy);
  });
}

/// The enemies that can run into what a side puts in their way: its own, then all of the partner's.
template <class Visitor>
void ForEachEnemyOnRoad(bool side, Visitor&& visit) {
  ForEachEnemy(Board::Of(side), visit);
  if (IsCoopLayout()) ForEachEnemy(Board::Of(!side), visit);
}

/// Fills `found` with the enemies in a side's sight that are nearer than `radius` to the struck one, but for itself.
void FindSplashed(bool side, const EnemyBase& struck, float radius, EnemyList& found);

inline float DistanceToWaypoint(const EnemyBase& enemy) { return glm::distance(enemy.Position(), enemy.Target()); }

/// The highest waypoint that an enemy of the board walks to; 0 without enemies.
int FurthestWaypoint(const Board& board);

/// The enemy in a side's sight that is nearest to its waypoint, of the partner's and of those of its own that walk to
/// `waypoint`.
EnemyBase* FindLeader(bool side, int waypoint);

/// The accepted enemy in a side's sight with the least key; among equals the first.
template <class Filter, class Key>
EnemyBase* FindLeast(bool side, Filter accept, Key keyOf) {
  EnemyBase* best = nullptr;
  std::invoke_result_t<Key, const EnemyBase&> least{};
  ForEachEnemyInSight(side, [&](EnemyBase& enemy) {
    if (!accept(enemy)) return;
    const auto key = keyOf(enemy);
    if (best != nullptr && !(key < least)) return;
    best = &enemy;
    least = key;
  });
  return best;
}

/// The unit at a position of the board's list; null when there is no such position.
Turret* UnitAt(const Board& board, int index);

/// Turns a unit into a random general of its board's deck, with one draw. It keeps its stars and levels.
void BecomeRandomGeneral(Turret& unit);

}  // namespace Vask
