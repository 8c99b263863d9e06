/*
 * Deals damage to an enemy at intervals while a debuff lasts. `UpdateObject` counts the interval
 * and the lifetime, and `Hurt` gets the amount from the `NextHit` of the concrete kind.
 */
#include "skills/objects/DamageDebuffs.h"

#include "board/Turret.h"
#include "core/util/Rounding.h"
#include "skills/Battlefield.h"
#include "skills/SkillEffects.h"

namespace Vask {

void DamageDebuff::CreateObject(const ObjectOrder& order) {
  constexpr float kForGood = 1e8f;
  EnemyDebuff::CreateObject(order);
  function1Value_ = order.function1Value;
  // Must follow the base call, which takes the first value for the lifetime; here that value is
  // damage or a share. A row with a lifetime of zero never hurts.
  m_lifeTime = m_skillObjectInfo->lifeTime < 0 ? kForGood : m_skillObjectInfo->lifeTime;
  dotTimer_ = 0;
  ShowLastingEffect();
}

void DamageDebuff::UpdateObject() {
  if (!m_bActivated || m_lifeTime <= 0 || IsBossAppearing()) return;
  dotTimer_ += kTickSeconds;
  if (dotTimer_ >= m_skillObjectInfo->activeInterval) {
    dotTimer_ = 0;
    // The hit comes before the ageing, so one that falls due in the last step still lands.
    Hurt();
  }
  if (Age()) DestroyObject();
}

void DamageDebuff::DestroyObject() {
  if (targetEnemy_) {
    std::erase_if(targetEnemy_->attackDebuffList_,
                  [this](const Ref<ObjectBase>& entry) { return entry.Get() == this; });
  }
  EnemyDebuff::DestroyObject();
  DestroyComponent();
}

void DamageDebuff::Hurt() {
  if (!targetEnemy_ || !targetEnemy_->IsAlive()) return;
  // Renewed while the unit exists, so that hits after its end use its last known stars.
  if (m_turret) m_unitData = m_turret->unitData_;
  const Hit hit = NextHit();
  if (!m_turret) Board::Of(m_bNetworkPlayer).AddAttackDamage(m_unitData.deckIndex_, hit.damage);
  Inflict(hit, *targetEnemy_, m_turret);
}

Hit ObjectAttackType::NextHit() {
  if (HasEffect()) PlayEffectSound(m_skillInfo->hitEffectId);
  // A value of 10 at three stars gives 30.
  const float damage = function1Value_ * static_cast<float>(m_unitData.unitStarLevel);
  if (!RollsCritical(m_bNetworkPlayer, GameConstants::DefaultCriticalPercentage, *targetEnemy_)) {
    return {Nearest(damage)};
  }
  return ResistedCritical(CriticalDamage(m_bNetworkPlayer, damage), *targetEnemy_);
}

Hit ObjectAttackTypeByEnemyHp::NextHit() { return {std::max(1, ShareOf(targetEnemy_->HP_, function1Value_))}; }

}  // namespace Vask
