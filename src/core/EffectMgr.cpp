#include "core/EffectMgr.h"

#include "core/SoundControl.h"
#include "core/effects/FxPool.h"

namespace Vask {

EffectControl* EffectMgr::CreateParticleEffect(int effectId, Node& target) const {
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
  return effect->Get<EffectControl>();
}

}  // namespace Vask
