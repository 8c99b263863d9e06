#pragma once

#include <array>

#include "cards/draw/GachaScreen.h"

namespace Vask {

class DrawItemSlotControl;
class PriceTag;
struct ShopInfo;

/// Shows what a box of the shop holds, and buys and draws it.
class ShopGotchaBoxUI : public GachaScreen {
 public:
  void Bind(Binder& layout) override;

  using GachaScreen::ShowUI;
  void ShowUI(const ShopInfo& shopInfo);

  void OnBuyButton();

 private:
  void ShowContents(const CardTicketBoxEntity& box);
  void DrawCardDeck();
  void OnGeneralGacha(const Reply& reply, const ShopInfo* shopInfo, const CardTicketBoxEntity* box);

  Ref<Text> titleText_;
  Ref<Text> askText_;
  Ref<PriceTag> priceTag_;
  Ref<Image> boxImg_;
  std::array<Ref<DrawItemSlotControl>, 6> drawItemSlotControls_;

  const ShopInfo* shopInfos_ = nullptr;
};

}  // namespace Vask
