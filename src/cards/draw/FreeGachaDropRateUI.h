#pragma once

#include "cards/draw/DropRateViews.h"
#include "core/TextIds.h"
#include "core/views/PicturePaths.h"

namespace Vask {

/// The odds of the ticket draw, tier by tier.
class FreeGachaDropRateUI : public DropRateUI {};

class FreeGachaDropRateSlotItem : public DropRateSlotItem {
 public:
  /// The boxes wear the tiers' icons.
  void SetSlot(int tier) override {
    ShowBox(kFirstBoxId + tier, TextIds::TEXT_PVP_TIER_1 + tier, GetLobbyRankIconIndex(tier));
  }

 private:
  static constexpr int kFirstBoxId = 1000;
};

}  // namespace Vask
