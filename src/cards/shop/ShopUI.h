#pragma once

#include <array>
#include <vector>

#include "core/tables/GameConstants.h"
#include "core/ui/UIBase.h"

namespace Vask {

class CardDrawResultUI;
class PriceTag;
class Reply;
class Request;
class ShopDayProductSlotControl;
class ShopGotchaBoxUI;
struct ShopInfo;

/// The shop page: the day's offers, which the server deals, and the table's boxes and silver packs. Its product list
/// also tells the lobby of a new day or season.
class ShopUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  /// Redraws everything.
  void ShowUI(bool bShow) override;
  /// The daily products, the boxes and the silver packs.
  void UpdateCategory3();
  void UpdateCategory4();
  void UpdateCategory6();
  /// Pixels from the top. Beyond its length the page rests at its end, which shows all boxes and packs.
  void SetScrollPosition(float yPos);

  // The day's offers (ShopUIOffers.cpp)
  void SendShopList();
  void OnShopResetButton();
  /// `type` is a `PopupControlUI::Choice`.
  void OnShopResetConfirm(int type);

  // Buying (ShopUIPurchases.cpp)
  void OnDayBuyButton(int slotIndex);
  void OnGotchaBoxBuyButton(int slotIndex);
  void OnSilverBuyButton(int slotIndex);
  void OnGotchaInfoButton();
  /// Marks a daily product as bought, and counts it for the missions.
  void BuyCompltedDayProduct(const ShopInfo& shopInfo);

 private:
  static constexpr int kDaySlots = GameConstants::MAX_DAY_SHOP_SLOT;
  static constexpr int kFreeSlot = 0;
  static constexpr int kBoxSlots = 5;
  static constexpr int kSilverSlots = 3;

  enum class PayType { Silver = 1, Advertisement };

  /// A daily product that the server lists; its row's `condition` is one of the slots.
  struct DayOffer {
    const ShopInfo* shopInfo = nullptr;
    bool bought = false;
  };
  /// What the product list and a re-roll both tell.
  struct DayShop {
    static DayShop Read(const Reply& reply);

    std::vector<DayOffer> offers;
    int silverResetCnt = 0;
    int adResetCnt = 0;
  };

  void OnShopList(const Reply& reply);
  void StockDayShop(const DayShop& dayShop);
  void OnAdsCompleted();
  void SendResetDayShopList(PayType payType);
  void OnResetDayShopList(const Reply& reply);

  void OnDayBuyConfirm(const ShopInfo& shopInfo);
  static Request PurchaseRequest(const ShopInfo& shopInfo);
  void OnPurchaseShop(const Reply& reply, const ShopInfo* shopInfo);
  void ReceivePurchase(const Reply& reply);
  void ShowFlyingCoins(const ShopInfo& shopInfo);

  Ref<ScrollView> scroll_;
  std::array<Ref<ShopDayProductSlotControl>, kDaySlots> dayProductSlots_;
  Ref<Node> freeProductNotice_;
  std::array<Ref<Text>, kBoxSlots> gotchaNameTexts_;
  std::array<Ref<PriceTag>, kBoxSlots> gotchaPriceTags_;
  std::array<Ref<Text>, kSilverSlots> silverCntTexts_;
  std::array<Ref<Text>, kSilverSlots> silverPriceTexts_;
  Ref<ShopGotchaBoxUI> shopGotchaBoxUI_;
  Ref<CardDrawResultUI> drawResultUI_;

  // The row of each slot, or null.
  std::array<const ShopInfo*, kDaySlots> dayShopInfo_{};
  std::array<const ShopInfo*, kBoxSlots> gotchaShopInfo_{};
  std::array<const ShopInfo*, kSilverSlots> silverShopInfo_{};
  bool isNetworkProcess_ = false;  ///< a daily product is being bought
};

}  // namespace Vask
