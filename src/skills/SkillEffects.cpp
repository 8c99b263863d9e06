/*
 * Shows pooled effects and plays their sounds by effect id, through EffectMgr and FxPool.
 */
#include "skills/SkillEffects.h"

#include "core/EffectMgr.h"
#include "core/SoundControl.h"
#include "core/effects/FxPool.h"

namespace Vask {

void ShowEffect(int effectId, Node& at) { EffectMgr::Instance().ShowParticleEffect(effectId, at); }

Node* PlaceEffect(int effectId, Vec2 place) {
  Node* effect = FxPool::Instance()->GetEffect(effectId);
  // The pool may have nothing to give; the null is passed on, so callers must check before using
  // the node.
  if (effect != nullptr) effect->SetWorldPosition(place);
  return effect;
}

void PlayEffectSound(int effectId) {
  const EffectInfo* effect = EffectMgr::Instance().GetEffectInfo(effectId);
  // A sound id of 0 or less means a silent effect.
  if (effect != nullptr && effect->soundId_ > 0) PlaySound(effect->soundId_);
}

}  // namespace Vask
