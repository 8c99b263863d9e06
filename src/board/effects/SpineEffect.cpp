/*
 * Plays a named animation once and hands the node back to its pool when the animator reports the
 * end. The subscription is made at creation, so each later play ends through the same handler.
 */
#include "board/effects/SpineEffect.h"

#include "core/effects/ObjectPool.h"
#include "core/tables/PresentationRows.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Animator.h"

namespace Vask {

void SpineEffect::Bind(Binder& layout) { layout.Field("spineEffect_", spineEffect_); }

void SpineEffect::OnCreate() {
  spineEffect_->completed.Subscribe(this, [this](const std::string&) { OnEndEffect(); });
}

void SpineEffect::CreateFx(const EffectInfo& effectInfo) { spineEffect_->Play(effectInfo.aniName_, false); }

void SpineEffect::OnEndEffect() {
  Log::Debug("OnEndEffect");
  // A node without a PooledObject is left as it is.
  if (const auto* pooledObject = GetNode().Get<PooledObject>()) pooledObject->pool->ReturnObject(GetNode(), false);
}

}  // namespace Vask
