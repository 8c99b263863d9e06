#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/layout/Template.h"

namespace Vask {

/// Sends item icons flying from a purchase to their counter. Layout: Core/CoinEffect.
class CoinEffect : public Component {
 public:
  void Bind(Binder& layout) override;

  /// `effectType` picks the icon: 0 gold, 1 silver.
  void CreateEffect(const Node& startPos, const Node& endPos, int effectType, int effectCnt);

 private:
  std::vector<Template> prefabItem;
};

/// One flying icon: it bursts away from its start, homes in on its goal and is gone.
class ItemAcquireFx : public Component {
 public:
  /// World positions.
  void Explosion(Vec2 from, Vec2 to);
};

}  // namespace Vask
