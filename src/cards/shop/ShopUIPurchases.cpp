/*
 * Carries out the shop's purchases, from the tap on a slot to the credited reply. Boxes are handed
 * to their own screen, other daily offers ask for confirmation unless they are free, and silver
 * packs are bought at once after a check of the gold. The purchases sent from here share one
 * request and one reply handler, which credits the profile, marks a daily offer as bought and lets
 * coins fly. The offer's row travels with the request, so the handler knows what was bought.
 */
#include "cards/CardManageUI.h"
#include "cards/draw/CardDrawResultUI.h"
#include "cards/draw/GachaDropRateUI.h"
#include "cards/draw/ShopGotchaBoxUI.h"
#include "cards/shop/Prices.h"
#include "cards/shop/ShopDayProductSlotControl.h"
#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/effects/CoinEffect.h"
#include "core/net/Request.h"
#include "core/net/Tokens.h"
#include "core/ui/PopupControlUI.h"
#include "core/ui/TipMsgUI.h"
#include "engine/draw/Text.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

constexpr int kNotEnoughCurrency = 2;

enum CoinKind : int { kGoldCoins, kSilverCoins };
constexpr int kDayProductCoins = 3;
// By slot.
constexpr std::array kSilverPackCoins{3, 5, 10};
constexpr std::array kSilverPackSounds{14, 15, 16};

// Only the first product decides what an offer gives; an offer without products gives nothing.
bool Gives(const ShopInfo& shopInfo, ShopProductType type) {
  return !shopInfo.productList.empty() && shopInfo.productList.front().productType == type;
}

void AddTokenEntries(GotchaList& list, const Tokens& before, const Tokens& after) {
  for (int type = 0; type < TokenType::MAX; ++type) {
    // Entries show the rise and not the total: 5 tokens before and 8 after give 3, and a type that
    // fell or stayed the same is left out. Widening one side first makes the subtraction 64 bits
    // wide.
    const std::int64_t gain = std::int64_t{after[type]} - before[type];
    if (gain > 0) list.push_back({.count_ = gain, .bToken_ = true, .tokenType_ = type});
  }
}

}  // namespace

void ShopUI::OnDayBuyButton(int slotIndex) {
  PlaySound(Sounds::kButton);
  const ShopInfo* offer = dayShopInfo_.at(slotIndex);
  if (offer == nullptr) return;
  if (DataMgr::Instance().myInfo_g.bDayShopCompleted_[slotIndex]) return ShowToast(DataMgr::TEXT_ALREADY_BUY_PRODUCT);

  const bool isFree = offer->priceType == ShopPriceType::Free;
  // The notice goes at the tap, before the purchase has succeeded; the next UpdateCategory3 sets
  // it again from the bought flag.
  if (isFree) freeProductNotice_->SetActive(false);
  // This has to come before the test for free offers, because a free box also opens the box screen
  // instead of being bought directly.
  if (Gives(*offer, ShopProductType::GotchaBox)) return shopGotchaBoxUI_->ShowUI(*offer);
  if (isFree) return OnDayBuyConfirm(*offer);

  PopupControlUI& popup = *PopupControlUI::Instance();
  popup.ShowPopupMsg(LocalText(DataMgr::TEXT_SHOP_DAY), {}, PopupState::ShopConfirm, offer);
  // The callback holds the row and not the slot, so new offers dealt while the popup is open do
  // not change what is bought.
  popup.OnConfirmCallBack.Subscribe(this, [this, offer](int) { OnDayBuyConfirm(*offer); });
}

void ShopUI::OnDayBuyConfirm(const ShopInfo& shopInfo) {
  // Drops a second confirmation while a daily purchase is under way. The same flag is handed to
  // Holding for the request.
  if (isNetworkProcess_) return;
  PurchaseRequest(shopInfo).Holding(isNetworkProcess_).Send(this, &ShopUI::OnPurchaseShop, &shopInfo);
}

void ShopUI::OnGotchaBoxBuyButton(int slotIndex) {
  PlaySound(Sounds::kButton);
  const ShopInfo* box = gotchaShopInfo_.at(slotIndex);
  // The tutorial advances only when the box screen really opens, not for an empty slot or a box
  // marked as free.
  if (box == nullptr || box->priceType == ShopPriceType::Free) return;
  LobbyUI::Instance()->AdvanceTutorial();
  shopGotchaBoxUI_->ShowUI(*box);
}

// Every tap buys a pack, even while an earlier one is on its way.
void ShopUI::OnSilverBuyButton(int slotIndex) {
  // at() also protects the plain index on the next line: both arrays have three elements, so an
  // index above 2 throws here first.
  PlaySound(kSilverPackSounds.at(slotIndex));
  const ShopInfo* pack = silverShopInfo_[slotIndex];
  if (pack == nullptr || !CheckFunds(ShopPriceType::Gold, pack->price)) return;
  PurchaseRequest(*pack).Send(this, &ShopUI::OnPurchaseShop, pack);
}

void ShopUI::OnGotchaInfoButton() {
  PlaySound(Sounds::kButton);
  LobbyUI::Instance()->gachaDropRateUI_->ShowUI();
}

Request ShopUI::PurchaseRequest(const ShopInfo& shopInfo) {
  return Request(&Api::purchaseShopApi).Field("shopID", shopInfo.id).Handling({kNotEnoughCurrency});
}

void ShopUI::OnPurchaseShop(const Reply& reply, const ShopInfo* shopInfo) {
  if (!reply.Ok()) {
    // A refusal is shown as a shortage of the offer's currency; a free offer has none and fails
    // without a message.
    if (shopInfo->priceType != ShopPriceType::Free) ShowToast(ShortageTextId(shopInfo->priceType));
    return;
  }
  ReceivePurchase(reply);
  if (shopInfo->category == ShopCategory::Day) BuyCompltedDayProduct(*shopInfo);
  ShowFlyingCoins(*shopInfo);
}

void ShopUI::ReceivePurchase(const Reply& reply) {
  const int gold = reply.Int("cashGold");
  const std::int64_t silver = reply.Int64("moneySilver");
  const int goldSpent = reply.Int("payCashGold");
  const Tokens tokens = ReadTokens(reply);
  const auto generals = reply.OptionalList("generals", CardStack::Read);

  MyInfo& me = DataMgr::Instance().myInfo_g;
  me.eventTotalCashGold_ = goldSpent;
  // The old tokens are kept because AddTokenEntries needs them further down to work out the gains.
  const Tokens tokensBefore = std::exchange(me.myToken_, tokens);
  GotchaList received = ReceiveCards(generals);
  const MoneyGain gain = ReceiveBalances(gold, silver);

  LobbyUI& lobby = *LobbyUI::Instance();
  lobby.UpdateCashEventNotice();
  lobby.UpdateMyMoney();
  lobby.UpdateMyCash();
  // Only listed cards open the result screen. Money and tokens alone are credited without it, and
  // so are cards that all went into the surplus. The money and token entries are therefore added
  // after this test.
  if (received.empty()) return;

  AddMoneyEntries(received, gain);
  AddTokenEntries(received, tokensBefore, tokens);
  drawResultUI_->ShowResultDrawItem(std::move(received));
  lobby.cardManageUI_->UpdateCardDeckList();
}

void ShopUI::BuyCompltedDayProduct(const ShopInfo& shopInfo) {
  DataMgr& data = DataMgr::Instance();
  data.UpdateMissionProgress(MissionType::BuyDayProduct, 1);
  // The condition is the slot number. The flag has to be set before the redraw, which reads it.
  data.myInfo_g.bDayShopCompleted_.at(shopInfo.condition) = true;
  UpdateCategory3();
}

void ShopUI::ShowFlyingCoins(const ShopInfo& shopInfo) {
  const LobbyUI& lobby = *LobbyUI::Instance();
  const auto fly = [&lobby](const Component& from, CoinKind kind, int count) {
    const Node& counter = kind == kGoldCoins ? *lobby.goldIconPos_ : *lobby.silverIconPos_;
    lobby.getRewardEffect_->CreateEffect(from.GetNode(), counter, kind, count);
  };
  const int slot = shopInfo.condition;
  // The category is tested first because the condition counts slots within its own section: slot 1
  // means the second silver pack here, with 5 coins, but a daily slot in the branches below, with
  // 3. Other products send no coins.
  if (shopInfo.category == ShopCategory::Silver) {
    fly(*silverCntTexts_.at(slot), kSilverCoins, kSilverPackCoins.at(slot));
  } else if (Gives(shopInfo, ShopProductType::Silver)) {
    fly(*dayProductSlots_.at(slot), kSilverCoins, kDayProductCoins);
  } else if (Gives(shopInfo, ShopProductType::Gold)) {
    fly(*dayProductSlots_.at(slot), kGoldCoins, kDayProductCoins);
  }
}

}  // namespace Vask
