/*
 * Runs the objects that land on the road: an obstacle that stops enemies and a trap that hurts
 * them at intervals. CreateObject picks the place and starts the flight, ActivateObject marks the
 * landing, and OnFixedStep does the work from then until Age ends it. Both gather the enemies in
 * reach afresh before acting, so findEnemyList_ describes that one step and must not be relied on
 * later.
 */
#include "skills/objects/RoadObjects.h"

#include "board/Turret.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/effects/FxPool.h"
#include "core/util/Saturate.h"
#include "engine/layout/Binder.h"
#include "skills/Battlefield.h"
#include "skills/SkillDamage.h"
#include "skills/objects/RoadPlaces.h"

namespace Vask {
namespace {

/// The rebels of one region walk through whatever is put in their way.
bool EnemiesIgnoreRoadObjects() {
  const DataMgr& data = DataMgr::Instance();
  return data.bNationSuppressMode_g && data.nationSuppressInfo_g.currentBattleRegion_ == SuppressRegion::NamMan;
}

Vec2 TrapPlace(const ObjectOrder& order) {
  switch (order.skillInfo->skillTarget) {
    case TargetType::Enemy: return order.startPos;
    case TargetType::RandomLine: return RandomRoadPlace(order.bNetworkPlayer);
    default: return RandomRoadCorner(order.bNetworkPlayer);
  }
}

}  // namespace

void RoadObject::Bind(Binder& layout) { layout.Property("landedOrder_", landedOrder_); }

bool RoadObject::IsActing() const { return m_bActivated && !IsBossAppearing(); }

void RoadObject::FindEnemiesInReach() {
  findEnemyList_.clear();
  const Vec2 centre = WorldPosition();
  const float reach = m_skillObjectInfo->objectSize;
  ForEachEnemyOnRoad(m_bNetworkPlayer, [&](EnemyBase& enemy) {
    if (glm::distance(enemy.Position(), centre) <= reach) findEnemyList_.push_back(&enemy);
  });
}

void RoadObject::ActivateObject() {
  ObjectBase::ActivateObject();
  GetNode().SetOrder(landedOrder_);
}

void ObjectObstacleType::CreateObject(const ObjectOrder& order) {
  ObjectBase::CreateObject(order);
  FlyTo(ObstaclePlace(m_bNetworkPlayer));
}

// Age runs only while the object acts, so neither the flight nor a boss's entrance uses up its
// seconds. The list is refilled before Release, which also frees whoever is in reach on the last
// step.
void ObjectObstacleType::OnFixedStep() {
  if (!IsActing()) return;
  FindEnemiesInReach();
  if (!EnemiesIgnoreRoadObjects()) Hold();
  if (!Age()) return;
  Release();
  DestroyObject();
}

void ObjectObstacleType::ActivateObject() {
  PlaySound(m_skillObjectInfo->soundId);
  RoadObject::ActivateObject();
}

// Only an enemy that was still moving enters held_. If something sets it moving again it is
// stopped and listed a second time, which is harmless because Release merely sets the flag.
void ObjectObstacleType::Hold() {
  for (EnemyBase* enemy : findEnemyList_) {
    if (enemy->bMove_) held_.emplace_back(enemy);
    enemy->bMove_ = false;
  }
}

// One that it holds may have been thrown out of its reach since.
void ObjectObstacleType::Release() {
  for (EnemyBase* enemy : findEnemyList_) enemy->bMove_ = true;
  for (EnemyBase* enemy : held_) {
    if (enemy != nullptr) enemy->bMove_ = true;
  }
}

void ObjectAttackObstacleType::CreateObject(const ObjectOrder& order) {
  ObjectBase::CreateObject(order);
  attackTimer_ = 0;
  // Fixed for the trap's life: an attack of 40 at 3 stars gives 120 before the roll.
  damage_ = SaturatingMul(m_unitData.ap_, m_unitData.unitStarLevel);
  FlyTo(TrapPlace(order));
}

void ObjectAttackObstacleType::OnFixedStep() {
  // Counts during the flight too, so a trap that flew longer than its interval springs on its
  // first acting step.
  attackTimer_ += kTickSeconds;
  if (!IsActing()) return;
  if (attackTimer_ >= m_skillObjectInfo->activeInterval) {
    attackTimer_ = 0;
    if (!EnemiesIgnoreRoadObjects()) Spring();
  }
  if (Age()) DestroyObject();
}

void ObjectAttackObstacleType::Spring() {
  FindEnemiesInReach();
  for (EnemyBase* enemy : findEnemyList_) {
    if (!enemy->IsAlive()) continue;
    PlaySound(m_skillObjectInfo->soundId);  // the sound keeps its copies within bounds
    FxPool::Instance()->trapDamageEffectPool->GetObject().SetWorldPosition(enemy->Position());
    Inflict(RollHit(m_bNetworkPlayer, GameConstants::DefaultCriticalPercentage, damage_, *enemy), *enemy, m_turret);
  }
}

}  // namespace Vask
