#pragma once

#include "core/Prelude.h"

namespace Vask {

class ProductPreview;
struct ShopInfo;

/// One of the day's offers. Layout: Cards/DayProductSlot.
class ShopDayProductSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

  /// Empty without an offer.
  void SetSlot(const ShopInfo* shopInfo, bool bought);

 private:
  Ref<ProductPreview> product_;
  Ref<Text> gradeText_;
  Ref<Image> gradeGlow_;
  Ref<Node> price_;
  Ref<Node> free_;
  Ref<Node> boughtMark_;
};

}  // namespace Vask
