/*
 * Hits the enemies around the hit point of a turning blade. Each fixed step sweeps both boards;
 * `Sweep` passes over enemies on the hit list, and `AttackEnemy` enters a new one there before it
 * strikes. Emptying the list at intervals lets the same enemy be hit again. `SetCollider` must
 * come first, as steps without a skill or its unit do nothing.
 */
#include "skills/melee/SkillMeleeCollider.h"

#include "battle/BattleMainMgr.h"
#include "board/Turret.h"
#include "engine/layout/Binder.h"
#include "skills/Battlefield.h"
#include "skills/SkillBase.h"
#include "skills/SkillEffects.h"
#include "skills/melee/Melee.h"

namespace Vask {
namespace {

constexpr float kReach = 0.5f;
constexpr float kResetSeconds = 0.2f;
constexpr float kSoundPauseSeconds = 0.3f;

}  // namespace

void SkillMeleeCollider::SetCollider(SkillBase& skill) {
  skill_ = &skill;
  isPlaySound_ = false;
  findEnemyList_.clear();
}

void SkillMeleeCollider::OnFixedStep() {
  if (!BattleMainMgr::Instance()->bStart_ || !skill_ || !skill_->m_turret) return;
  const Vec2 hitPoint = WorldPosition();
  const bool hitLocal = Sweep(Board::Of(false), hitPoint);
  const bool hitSecond = Sweep(Board::Of(true), hitPoint);
  // Co-operative battles sweep both boards again, which can only find an enemy that a kill made it step over.
  if (hitSecond && IsCoopLayout()) Sweep(Board::Of(true), hitPoint);
  if (hitLocal && IsCoopLayout()) Sweep(Board::Of(false), hitPoint);

  resetTimer_ += kTickSeconds;
  // All enemies share this window: one that is struck at its very end can be struck again in the
  // next step.
  if (resetTimer_ < kResetSeconds) return;
  resetTimer_ = 0;
  findEnemyList_.clear();
}

// By index, as a kill shortens the list; the enemy that moves up waits for the next sweep.
bool SkillMeleeCollider::Sweep(const Board& board, Vec2 hitPoint) {
  const size_t hitBefore = findEnemyList_.size();
  for (size_t i = 0; i < board.enemyList_.size(); ++i) {
    EnemyBase* enemy = board.enemyList_[i];
    if (enemy == nullptr) continue;
    const Vec2 gap = enemy->Position() - hitPoint;
    // Compares squares, which saves a root: a gap of 0.3 by 0.3 gives 0.18, below 0.25, and is a
    // hit.
    if (glm::dot(gap, gap) < kReach * kReach && !IsFindEnemy(*enemy)) AttackEnemy(*enemy);
  }
  return findEnemyList_.size() > hitBefore;
}

bool SkillMeleeCollider::IsFindEnemy(const EnemyBase& enemy) const {
  return std::find(findEnemyList_.begin(), findEnemyList_.end(), &enemy) != findEnemyList_.end();
}

void SkillMeleeCollider::AttackEnemy(EnemyBase& enemy) {
  findEnemyList_.emplace_back(&enemy);
  DealMeleeHit(*skill_->m_turret, skill_->m_skillFactor[0], enemy);
  // Only the sound pauses; blows go on. The flag belongs to this collider, so each blade sounds by
  // itself.
  if (isPlaySound_) return;
  isPlaySound_ = true;
  CallLater(kSoundPauseSeconds, &SkillMeleeCollider::EnablePlaySound);
  PlayEffectSound(skill_->m_skillInfo->hitEffectId);
}

void SkillControl::Bind(Binder& layout) { layout.Field("skillCollider_", skillCollider_); }

}  // namespace Vask
