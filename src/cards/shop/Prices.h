#pragma once

#include "core/Prelude.h"
#include "core/tables/GameTypes.h"

namespace Vask {

struct ShopInfo;

/// An offer's price beside the icon of its currency. Layout: Cards/PriceTag.
class PriceTag : public Component {
 public:
  void Bind(Binder& layout) override;

  void Show(const ShopInfo& shopInfo);

 private:
  Ref<Node> priceGoldIcon_;
  Ref<Node> priceSilverIcon_;
  Ref<Text> priceText_;
};

/// Whether the player can pay that. If not, the message box says what is short.
bool CheckFunds(ShopPriceType priceType, int price);

/// The text that says that there is too little of that currency.
int ShortageTextId(ShopPriceType priceType);

}  // namespace Vask
