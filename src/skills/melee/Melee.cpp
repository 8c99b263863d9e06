/*
 * Finds the enemies that pass a unit at one edge of its board, and works out a single blow against
 * one of them. The search depends on the unit's slot first and on the enemy's place second, so an
 * inner unit gets an empty list without a look at the road.
 */
#include "skills/melee/Melee.h"

#include "board/Turret.h"
#include "core/effects/FxPool.h"
#include "core/tables/GeneralRows.h"
#include "core/util/Rounding.h"
#include "skills/Battlefield.h"
#include "skills/SkillDamage.h"

namespace Vask {
namespace {

constexpr int kLastLeftWaypoint = 1;
constexpr int kFirstRightWaypoint = 4;

// Slots count along the columns, starting with the front row. Slot 0 is thus at the left edge and
// at the front, and its unit can fight at both.
bool StandsAt(int slot, BoardEdge edge) {
  if (edge == BoardEdge::Front) return slot < Board::kColumns;
  return slot % Board::kColumns == (edge == BoardEdge::Left ? 0 : Board::kColumns - 1);
}

bool WalksBeside(const EnemyBase& enemy, BoardEdge edge) {
  // Meant for the two side edges only; `Front` would be treated like `Right`. The waypoint is
  // needed because the height alone cannot tell one side of the road from the other.
  return edge == BoardEdge::Left ? enemy.wayPointIndex <= kLastLeftWaypoint
                                 : enemy.wayPointIndex >= kFirstRightWaypoint;
}

}  // namespace

void FindEnemiesAtEdge(const Turret& unit, BoardEdge edge, float halfWidth, std::vector<EnemyBase*>& found) {
  found.clear();
  if (!StandsAt(unit.buildSlotIndex, edge)) return;
  const Vec2 centre = unit.WorldPosition();
  const auto within = [halfWidth](float value, float middle) {
    return value >= middle - halfWidth && value <= middle + halfWidth;
  };
  if (edge == BoardEdge::Front) {
    ForEachEnemyOnRoad(unit.bNetworkPlayer_, [&](EnemyBase& enemy) {
      if (within(enemy.Position().x, centre.x)) found.push_back(&enemy);
    });
  } else {
    ForEachEnemy(unit.GetBoard(), [&](EnemyBase& enemy) {
      if (WalksBeside(enemy, edge) && within(enemy.Position().y, centre.y)) found.push_back(&enemy);
    });
  }
}

void DealMeleeHit(Turret& unit, float share, EnemyBase& enemy) {
  if (!enemy.IsAlive()) return;
  const bool side = unit.bNetworkPlayer_;
  // The share shrinks along with the remaining HP, so the floor of one point keeps a blow from
  // doing nothing.
  int damage = std::max(1, ShareOf(enemy.HP_, share));
  float criticalRate =
      GameConstants::DefaultCriticalPercentage + unit.NeighbourFactor(SkillType::BuffCriticalRateUpBySide) * 100;
  if (const GeneralCoupleInfo* couple = Board::Of(!IsPlayersSide(side)).coupleBuff_) {
    damage = RaisedBy(damage, couple->AddAttackPower);
    criticalRate += static_cast<float>(couple->AddCriticalRate);
  }
  const Hit hit = RollHit(side, criticalRate, damage, enemy);
  // Drawn whatever the critical roll gave, and after it; swapping the two would hand each the
  // other's random number.
  const bool slays = Chance(side, SaturatingCast<int>(unit.NeighbourFactor(SkillType::EnemyImmediateDie) * 100));
  Node* impact = FxPool::Instance()->GetBulletImpactEffect(unit.unitData_.generalInfo->attackColor);
  if (impact != nullptr) impact->SetWorldPosition(enemy.Position());
  Inflict(hit, enemy, &unit, slays);
}

}  // namespace Vask
