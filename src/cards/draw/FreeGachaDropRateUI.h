#pragma once

#include "cards/draw/DropRateViews.h"
#include "core/TextIds.h"

namespace Vask {

/// The odds of the ticket draw, tier by tier.
class FreeGachaDropRateUI : public DropRateUI {};

class FreeGachaDropRateSlotItem : public DropRateSlotItem {
 public:
  void SetSlot(int tier) override { ShowBox(kFirstBoxId + tier, TextIds::TEXT_PVP_TIER_1 + tier, SpriteOf(tier)); }

 private:
  static constexpr int kFirstBoxId = 1000;
  static constexpr int kTopTier = 19;
  static constexpr int kTopSprite = 9;

  /// Two tiers share a picture, but the top tier has its own.
  static int SpriteOf(int tier) { return tier >= kTopTier ? kTopSprite : std::min(tier / 2, kTopSprite - 1); }
};

}  // namespace Vask
