#include "skills/objects/EnemyDebuff.h"

#include "core/EffectMgr.h"
#include "core/effects/ObjectPool.h"
#include "skills/Battlefield.h"

namespace Vask {

bool Resists(bool side, const EnemyBase& enemy) { return Chance(side, enemy.unitData_.antiDebuffRate_); }

void EnemyDebuff::CreateObject(const ObjectOrder& order) {
  ObjectBase::CreateObject(order);
  m_bActivated = true;
  if (!targetEnemy_ && order.target != nullptr) targetEnemy_ = order.target->Get<EnemyBase>();
}

void EnemyDebuff::DestroyObject() {
  if (HasEffect()) skillEffect_->DestroyEffect();
  skillEffect_ = nullptr;
  m_bActivated = false;
}

void EnemyDebuff::ShowLastingEffect() {
  skillEffect_ = EffectMgr::Instance().CreateParticleEffect(m_skillInfo->hitEffectId, GetNode());
  if (skillEffect_ && !HasEffect()) skillEffect_->GetNode().SetParentInPlace(GetNode());
}

// The enemy may have given the effect back, and a full pool may have handed it to someone else.
bool EnemyDebuff::HasEffect() const { return skillEffect_ && skillEffect_->GetNode().Parent() == &GetNode(); }

}  // namespace Vask
