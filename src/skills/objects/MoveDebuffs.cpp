/*
 * Slows enemies or holds them by writing to their own movement fields. A slow does its work once,
 * in `CreateObject`, while a hold clears `bMove_` and counts steps until `DestroyObject` sets it
 * again.
 */
#include "skills/objects/MoveDebuffs.h"

#include "battle/BattleMainMgr.h"
#include "skills/Battlefield.h"
#include "skills/SkillEffects.h"

namespace Vask {
namespace {

// More would walk the enemy backwards.
constexpr float kStandstill = 1;

}  // namespace

void ObjectSlowMoveType::CreateObject(const ObjectOrder& order) {
  EnemyDebuff::CreateObject(order);
  if (m_skillObjectInfo->activeType == ObjectActiveType::AllEnemySlowMoveByCoolTime) {
    SlowAll(order.function1Value);
  } else if (targetEnemy_ && TakesHold(*targetEnemy_)) {
    Stack(order.function1Value);
  }
}

bool ObjectSlowMoveType::TakesHold(const EnemyBase& enemy) const {
  // The resistance is drawn first, so a dashing enemy uses up a random number too.
  return !Resists(m_bNetworkPlayer, enemy) && !enemy.bDashState_;
}

void ObjectSlowMoveType::SlowAll(float share) const {
  ForEachEnemy(Board::Of(m_bNetworkPlayer), [&](EnemyBase& enemy) {
    // Replaces the share outright and leaves the stack count as it was.
    if (TakesHold(enemy)) enemy.slowMoveDebuffValue_ = std::min(share, kStandstill);
  });
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  ShowEffect(m_skillInfo->hitEffectId, m_bNetworkPlayer ? *battle.topArenaCenterPos_ : *battle.bottomArenaCenterPos_);
}

void ObjectSlowMoveType::Stack(float share) {
  int& stacks = targetEnemy_->slowMoveDebuffCnt_;
  if (stacks == 0) ShowLastingEffect();
  stacks = std::min(stacks + 1, GameConstants::MAX_SLOW_MOVE_DEBUFF);
  // A share of 0.2 grows to 0.4 and 0.6 with further stacks; 0.4 would reach 1.2 at the third and
  // is held at 1.
  targetEnemy_->slowMoveDebuffValue_ = std::min(share * static_cast<float>(stacks), kStandstill);
}

void ObjectStopMoveType::CreateObject(const ObjectOrder& order) {
  EnemyDebuff::CreateObject(order);
  if (!targetEnemy_ || Resists(m_bNetworkPlayer, *targetEnemy_)) return;
  if (Chance(m_bNetworkPlayer, GameConstants::SkillDontMoveRate)) {
    targetEnemy_->bMove_ = false;
    ShowLastingEffect();
  } else {
    // No lifetime means not spent, so a failed chance may be tried again. An enemy that resisted
    // has left above with its lifetime intact and counts as spent, as does one whose hold has run
    // out.
    m_lifeTime = 0;
    m_bActivated = false;
  }
}

void ObjectStopMoveType::OnFixedStep() {
  if (m_bActivated && !IsBossAppearing() && Age()) DestroyObject();
}

void ObjectStopMoveType::DestroyObject() {
  if (targetEnemy_) targetEnemy_->bMove_ = true;
  EnemyDebuff::DestroyObject();
}

}  // namespace Vask
