#pragma once

#include "cards/draw/DropRateViews.h"
#include "core/TextIds.h"

namespace Vask {

/// The odds of the shop's five boxes.
class GachaDropRateUI : public DropRateUI {};

class GachaDropRateSlotItem : public DropRateSlotItem {
 public:
  void SetSlot(int slotIndex) override {
    ShowBox(kFirstBoxId + slotIndex, TextIds::TEXT_SHOP_GACHA_NAME_1 + slotIndex, slotIndex);
  }

 private:
  static constexpr int kFirstBoxId = 1;
};

}  // namespace Vask
