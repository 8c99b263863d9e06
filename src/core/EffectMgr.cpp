#include "core/EffectMgr.h"

#include "core/SoundControl.h"
#include "core/effects/FxPool.h"

namespace Vask {

Node* EffectMgr::ShowParticleEffect(int effectId, Node& target) const {
  const EffectInfo* info = GetEffectInfo(effectId);
  FxPool* pools = FxPool::Instance();
  Node* effect = info != nullptr && pools != nullptr ? pools->GetEffect(effectId) : nullptr;
  if (effect == nullptr) return nullptr;

  // A target that has just been destroyed still tells where it was, but has nothing to follow.
  if (info->addParent_ == 1 && !target.IsDestroyed()) {
    effect->SetParent(target);
    effect->SetScale(1);
  }
  effect->SetWorldPosition(target.WorldPosition());
  if (info->soundId_ > 0) PlaySound(info->soundId_);
  return effect;
}

// Looking for the control costs as much as a splash's hit, which has no use for it.
EffectControl* EffectMgr::CreateParticleEffect(int effectId, Node& target) const {
  Node* effect = ShowParticleEffect(effectId, target);
  return effect != nullptr ? effect->Get<EffectControl>() : nullptr;
}

}  // namespace Vask
