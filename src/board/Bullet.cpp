/*
 * Flies a unit's shot to an enemy and settles the hit. Seek arms it, and OnFixedStep then brings
 * it to one of two ends: HitTarget and Retire on arrival, or Burst, which has Retire called after
 * its effect. Retire gives it back to the board it came from, so the same object serves many shots
 * and Seek has to reset what the last one left behind.
 */
#include "board/Bullet.h"

#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/modes/BattleGameModeBase.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "board/effects/NumberEffects.h"
#include "board/enemies/EnemyBase.h"
#include "core/DataMgr.h"
#include "core/EffectMgr.h"
#include "core/SoundControl.h"
#include "core/effects/FxPool.h"
#include "core/util/Saturate.h"
#include "engine/base/Random.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"
#include "skills/SkillBase.h"

namespace Vask {
namespace {

constexpr float kRestSeconds = 0.3f;
constexpr float kSpeed = 8;
constexpr float kBurstSeconds = 0.3f;
constexpr int kHitSound = 9000;
constexpr int kInstantKillEffect = 10044;

}  // namespace

void Bullet::Bind(Binder& layout) {
  layout.Field("starbullet", starbullet);
  layout.Field("destroyEffect", destroyEffect);
  layout.Field("trail", trail);
  layout.Property("restOrder", restOrder_);
  layout.Property("flightOrder", flightOrder_);
}

void Bullet::Seek(EnemyBase& enemy, int attackColor, bool immediateDie, int damage, float criticalPercentage,
                  Turret& ownerUnit) {
  target = &enemy;
  attackColor_ = attackColor;
  immediateDie_ = immediateDie;
  damage_ = damage;
  criticalPercentage_ = criticalPercentage;
  ownerUnit_ = &ownerUnit;
  board_ = &ownerUnit.GetBoard();
  deckIndex_ = ownerUnit.unitData_.deckIndex_;
  position_ = WorldPosition();
  restsUntil_ = Time::Ticks() + Time::TicksFor(kRestSeconds);
  spent_ = false;

  GetNode().SetOrder(restOrder_);
  starbullet->SetActive(true);
  const Color color = DataMgr::Instance().GetBulletColor(attackColor);
  starbullet->SetColor(color);
  for (const Ref<Image>& part : trail) part->SetColor(color);
  ShowTrail(false);
  Face(enemy.Position() - position_);
}

void Bullet::OnFixedStep() {
  // spent_ holds a bursting bullet still until Retire; without it, each tick of the burst would
  // start another.
  if (spent_ || Time::Ticks() <= restsUntil_) return;
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  EnemyBase* enemy = target;
  if (enemy == nullptr || !enemy->IsAlive() || battle.currentGameMode_->bBossAppearState_ || battle.bGameOver_) {
    Burst();
    return;
  }

  constexpr float kStep = kSpeed * kTickSeconds;
  const Vec2 gap = enemy->Position() - position_;
  const float distance = glm::length(gap);
  // Ending within one step of the enemy prevents overshoot and also keeps a distance of zero away
  // from the division below.
  if (distance <= kStep) {
    HitTarget(*enemy);
    Retire();
    return;
  }
  const Vec2 move = gap / distance * kStep;
  position_ += move;
  GetNode().SetPosition(GetNode().Position() + move);
  GetNode().SetOrder(flightOrder_);
  ShowTrail(true);
  Face(gap);
}

void Bullet::ShowTrail(bool shown) {
  for (const Ref<Image>& part : trail) part->GetNode().SetAlpha(shown ? 1 : 0);
}

// A direction at 90 degrees needs no turn, so the picture points that way when unrotated.
void Bullet::Face(Vec2 direction) { GetNode().SetRotation(AngleOf(direction) - 90); }

void Bullet::HitTarget(EnemyBase& enemy) {
  bool critical = false;
  if (ownerUnit_) {
    // The skill's extra damage is added before the roll, so a critical hit multiplies it too. Once
    // the unit is gone there is neither.
    damage_ = SaturatingAdd(damage_, ownerUnit_->attackSkill_->OnBulletHit(enemy));
    critical = RollCritical(enemy, *ownerUnit_);
  }
  ShowHit(enemy, critical);
  if (ownerUnit_) {
    ownerUnit_->AddAttackDamage(damage_);
  } else {
    board_->AddAttackDamage(deckIndex_, damage_);
  }
  enemy.HitDamge(damage_, immediateDie_, ownerUnit_);
}

bool Bullet::RollCritical(const EnemyBase& enemy, const Turret& owner) {
  const float chance = criticalPercentage_ - static_cast<float>(enemy.unitData_.criticalRateDown_);
  // The draw is 0 to 99: a chance of 30 succeeds on 0 to 29, a chance of 0 never. It is made
  // whatever the chance, so the number of draws does not depend on it.
  if (chance <= static_cast<float>(Random::Game().Range(0, 100))) return false;

  const DataMgr& data = DataMgr::Instance();
  const bool isPeers = owner.bNetworkPlayer_ && data.bPvpMode_g;
  const int percent = SaturatingAdd(isPeers ? data.enemyTotalCriticalDamage_ : data.totalCriticalDamage_g,
                                    owner.buffEventCriticalDamage_);
  const int raised = SaturatingCast<int>(static_cast<float>(percent) * 0.01f * static_cast<float>(damage_));
  // With 150 percent, 200 damage and a reduction of 40, the hit does 300 - 40 = 260. A reduction
  // larger than the raised damage gives 0, not a negative hit.
  damage_ = std::max(SaturatingSub(raised, enemy.unitData_.criticalDamageDown_), 0);
  return true;
}

void Bullet::ShowHit(EnemyBase& enemy, bool critical) const {
  FxPool& effects = *PlayGameControl::Instance()->fxPool;
  DamageNumberEffect::Show(position_, damage_, critical);
  if (Node* impact = effects.GetBulletImpactEffect(attackColor_)) impact->SetWorldPosition(position_);
  PlaySound(kHitSound);
  if (immediateDie_ && enemy.enemyType_ == EnemyType::Normal) {
    EffectMgr::Instance().ShowParticleEffect(kInstantKillEffect, enemy.GetNode());
  }
}

void Bullet::Burst() {
  spent_ = true;
  starbullet->SetActive(false);
  ShowTrail(false);
  destroyEffect->SetActive(true);
  CallLater(kBurstSeconds, &Bullet::Retire);
}

// Runs once per shot: OnFixedStep returns right after calling it on a hit, and Burst is kept from
// repeating by spent_.
void Bullet::Retire() {
  destroyEffect->SetActive(false);
  board_->ReturnBullet(*this);
}

}  // namespace Vask
