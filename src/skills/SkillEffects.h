#pragma once

#include "core/Prelude.h"

// The pooled effects that skills show, by id of the effect table. An id without a row or a pool shows nothing.
namespace Vask {

/// With its sound, and following the node if its row says so.
void ShowEffect(int effectId, Node& at);
/// Silently, at a place in the world.
Node* PlaceEffect(int effectId, Vec2 place);
void PlayEffectSound(int effectId);

}  // namespace Vask
