/*
 * Shows a price with its currency and checks the player's stored balance against it; a price that
 * is neither free nor in gold is checked and reported as silver.
 */
#include "cards/shop/Prices.h"

#include "core/DataMgr.h"
#include "core/ui/PopupControlUI.h"
#include "core/util/TextFormat.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void PriceTag::Bind(Binder& layout) {
  layout.Field("priceGoldIcon_", priceGoldIcon_);
  layout.Field("priceSilverIcon_", priceSilverIcon_);
  layout.Field("priceText_", priceText_);
}

void PriceTag::Show(const ShopInfo& shopInfo) {
  // Both icons are set each time, so a reused tag drops its old one, and a free offer shows
  // neither.
  priceGoldIcon_->SetActive(shopInfo.priceType == ShopPriceType::Gold);
  priceSilverIcon_->SetActive(shopInfo.priceType == ShopPriceType::Silver);
  priceText_->SetText(shopInfo.priceType == ShopPriceType::Free ? "FREE" : FormatAmount(shopInfo.price));
}

bool CheckFunds(ShopPriceType priceType, int price) {
  // Free has to be settled first, since the comparison below would treat it as silver. A balance
  // equal to the price is enough.
  if (priceType == ShopPriceType::Free) return true;
  const MyInfo& me = DataMgr::Instance().myInfo_g;
  if ((priceType == ShopPriceType::Gold ? me.cashGold_ : me.moneySilver_) >= price) return true;
  PopupControlUI::Instance()->ShowNotice(LocalText(ShortageTextId(priceType)));
  return false;
}

int ShortageTextId(ShopPriceType priceType) {
  return priceType == ShopPriceType::Gold ? DataMgr::TEXT_NOT_ENOUGH_GOLD : DataMgr::TEXT_NOT_ENOUGH_SILVER;
}

}  // namespace Vask
