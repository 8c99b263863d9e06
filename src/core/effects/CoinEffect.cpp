/*
 * Spawns `effectCnt` icons at one node, each of which flies to another node and destroys itself,
 * so the spawner keeps no track of them.
 */
#include "core/effects/CoinEffect.h"

#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {

void CoinEffect::Bind(Binder& layout) { layout.Field("prefabItem", prefabItem); }

void CoinEffect::CreateEffect(const Node& startPos, const Node& endPos, int effectType, int effectCnt) {
  const Vec2 from = startPos.WorldPosition();
  const Vec2 to = endPos.WorldPosition();
  for (int i = 0; i < effectCnt; ++i) {
    // `at` throws for an `effectType` without a template.
    prefabItem.at(effectType).Instantiate<ItemAcquireFx>(GetNode()).Explosion(from, to);
  }
}

void ItemAcquireFx::Explosion(Vec2 from, Vec2 to) {
  constexpr float kPauseSeconds = 0.05f;
  constexpr float kBurstSeconds = 0.4f;
  constexpr float kFlightSeconds = 0.6f;
  GetNode().SetWorldPosition(from);
  // The steps add up to 1.05 seconds. The random offset, up to one unit long, spreads icons that
  // all start at the same point.
  Animate()
      .Wait(kPauseSeconds)
      .MoveToWorld(from + Random::Decoration().InsideUnitCircle(), kBurstSeconds, Ease::OutQuint)
      .MoveToWorld(to, kFlightSeconds, Ease::OutQuad)
      .Then([this] { GetNode().Destroy(); });
}

}  // namespace Vask
