/*
 * Fills one cell of the daily shop from an offer and its bought state, or hides the product and
 * the mark when there is no offer.
 */
#include "cards/shop/ShopDayProductSlotControl.h"

#include "core/DataMgr.h"
#include "core/ui/ProductPreview.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void ShopDayProductSlotControl::Bind(Binder& layout) {
  layout.Field("product_", product_);
  layout.Field("gradeText_", gradeText_);
  layout.Field("gradeGlow_", gradeGlow_);
  layout.Field("price_", price_);
  layout.Field("free_", free_);
  layout.Field("boughtMark_", boughtMark_);
}

void ShopDayProductSlotControl::SetSlot(const ShopInfo* shopInfo, bool bought) {
  product_->SetActive(shopInfo != nullptr);
  boughtMark_->SetActive(shopInfo != nullptr && bought);
  if (shopInfo == nullptr) return;

  product_->Show(shopInfo);
  const bool isFree = shopInfo->rank == ShopDayRank::Free;
  // A bought offer hides both labels and leaves the mark; otherwise exactly one of the two shows.
  price_->SetActive(!isFree && !bought);
  free_->SetActive(isFree && !bought);

  // A free offer borrows the colour and text of the Normal rank. The text ids must follow the
  // ranks: one rank above Normal takes TEXT_NORMAL_GRADE + 1.
  const int rank = isFree ? ShopDayRank::Normal : shopInfo->rank;
  const Color color = DataMgr::Instance().GetShopDayColor(rank);
  gradeText_->SetTextId(DataMgr::TEXT_NORMAL_GRADE + rank - ShopDayRank::Normal);
  gradeText_->SetColor(color);
  gradeGlow_->SetColor(color);
}

}  // namespace Vask
