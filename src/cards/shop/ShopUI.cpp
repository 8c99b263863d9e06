/*
 * Binds the shop page and redraws its three sections. The daily slots are drawn from rows that
 * StockDayShop has stored, while boxes and silver packs are looked up in the table on each redraw
 * and kept for the buy buttons. One slot index picks the row, the widgets and, for daily offers,
 * the bought flag, so these arrays must stay in the same order.
 */
#include "cards/shop/ShopUI.h"

#include "cards/draw/CardDrawResultUI.h"
#include "cards/draw/ShopGotchaBoxUI.h"
#include "cards/shop/Prices.h"
#include "cards/shop/ShopDayProductSlotControl.h"
#include "core/DataMgr.h"
#include "core/util/TextFormat.h"
#include "engine/controls/ScrollView.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void ShopUI::Bind(Binder& layout) {
  layout.Field("scroll_", scroll_);
  layout.Field("dayProductSlots_", dayProductSlots_);
  layout.Field("freeProductNotice_", freeProductNotice_);
  layout.Field("gotchaNameTexts_", gotchaNameTexts_);
  layout.Field("gotchaPriceTags_", gotchaPriceTags_);
  layout.Field("silverCntTexts_", silverCntTexts_);
  layout.Field("silverPriceTexts_", silverPriceTexts_);
  layout.Field("shopGotchaBoxUI_", shopGotchaBoxUI_);
  layout.Field("drawResultUI_", drawResultUI_);
  layout.Tap("OnShopResetButton", &ShopUI::OnShopResetButton);
  layout.Tap("OnDayBuyButton", &ShopUI::OnDayBuyButton);
  layout.Tap("OnGotchaBoxBuyButton", &ShopUI::OnGotchaBoxBuyButton);
  layout.Tap("OnSilverBuyButton", &ShopUI::OnSilverBuyButton);
  layout.Tap("OnGotchaInfoButton", &ShopUI::OnGotchaInfoButton);
}

void ShopUI::ShowUI(bool) {
  // OnDayBuyConfirm sends nothing while this flag is set, so showing the page opens daily
  // purchases again.
  isNetworkProcess_ = false;
  UpdateCategory3();
  UpdateCategory4();
  UpdateCategory6();
}

void ShopUI::UpdateCategory3() {
  const auto& bought = DataMgr::Instance().myInfo_g.bDayShopCompleted_;
  for (int slot = 0; slot < kDaySlots; ++slot) dayProductSlots_[slot]->SetSlot(dayShopInfo_[slot], bought[slot]);
  freeProductNotice_->SetActive(!bought[kFreeSlot]);
}

void ShopUI::UpdateCategory4() {
  for (int slot = 0; slot < kBoxSlots; ++slot) {
    // The result is stored even when it is null, so that a tap on the slot finds no row and buys
    // nothing.
    const ShopInfo* box = gotchaShopInfo_[slot] = DataMgr::Instance().GetShopCategory(ShopCategory::Gotcha, slot);
    if (box == nullptr) continue;
    gotchaNameTexts_[slot]->SetTextId(box->nameLocalId);
    gotchaPriceTags_[slot]->Show(*box);
  }
}

void ShopUI::UpdateCategory6() {
  for (int slot = 0; slot < kSilverSlots; ++slot) {
    const ShopInfo* pack = silverShopInfo_[slot] = DataMgr::Instance().GetShopCategory(ShopCategory::Silver, slot);
    if (pack == nullptr) continue;
    // Packs are priced in gold, which matches the balance that OnSilverBuyButton checks.
    silverPriceTexts_[slot]->SetText(FormatAmount(pack->price) + LocalText(DataMgr::TEXT_GOLD));
    // The test guards the access to the first product; a pack without one gets its price but no
    // new amount.
    if (!pack->productList.empty()) silverCntTexts_[slot]->SetText(FormatAmount(pack->productList[0].productValue));
  }
}

void ShopUI::SetScrollPosition(float yPos) { scroll_->SetOffset(yPos); }

}  // namespace Vask
