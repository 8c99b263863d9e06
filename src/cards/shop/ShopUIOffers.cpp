/*
 * Fetches the day's offers and deals them into the slots, either from the product list or after a
 * re-roll. Both replies are read into a DayShop and end in StockDayShop, which stores the reset
 * counters, replaces the rows and redraws. The product list also carries season data, and a
 * changed season id resets the season's progress. A re-roll starts with a popup, whose answer
 * leads straight to a request paid in silver, or first to an advertisement and then to a request.
 */
#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/services/AppLovinMgr.h"
#include "core/ui/PopupControlUI.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/Rounding.h"
#include "events/EventUI.h"
#include "events/RankTierUI.h"
#include "events/SeasonPassUI.h"
#include "lobby/LobbyUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

constexpr int kNotEnoughSilver = 2;
constexpr float kRankPointsLostWithSeason = 0.2f;

MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

/// What the product list tells only when it lists something.
struct DayStatus {
  static DayStatus Read(const Reply& reply) {
    return {reply.Int("chargeStaminaAdCnt"), reply.Int("chargeCoOpStaminaCnt"), reply.Int("resetRemainingTime")};
  }

  void Store() const {
    Me().historyAdChargeCnt_ = historyAdChargeCnt;
    Me().coopCashChargeCnt_ = coopCashChargeCnt;
    Me().resetRemainingTime_ = LobbyUI::Instance()->dayChangeRemainTime_ = resetRemainingTime;
  }

  int historyAdChargeCnt = 0;
  int coopCashChargeCnt = 0;
  int resetRemainingTime = 0;
};

// Changes the profile first and refreshes the pages afterwards, so that they are redrawn with the
// new season's values.
void StartNewSeason() {
  MyInfo& me = Me();
  me.seasonPassLevel_ = 0;
  me.seasonPassPoint_ = 0;
  me.eventTotalCashGold_ = 0;
  me.bReceiveSeasonPassRoyal_ = {};
  me.bReceiveSeasonPassFree_ = {};
  me.bReceiveCashEvent_ = {};
  // A fifth of the points is lost: 1000 points lose 200 and leave 800. The points are cut and the
  // tier is back at 0 by the time UpdateRankTier runs.
  me.pvpRankTierPoint_ -= Nearest(static_cast<float>(me.pvpRankTierPoint_) * kRankPointsLostWithSeason);
  me.pvpRankTier_ = 0;
  me.UpdateRankTier();

  LobbyUI::Instance()->UpdateMyTierInfo();
  LobbyBattleUI& battlePage = *LobbyUI::Instance()->lobbyBattleUI_;
  battlePage.UpdateSeansonPassInfo();
  battlePage.UpdateRankTierInfo();
  battlePage.eventUI_->UpdateUI();
  battlePage.seasonPassUI_->UpdateSeasonPass();
  battlePage.rankTierUI_->UpdateTier();
}

}  // namespace

ShopUI::DayShop ShopUI::DayShop::Read(const Reply& reply) {
  DayShop dayShop{.silverResetCnt = reply.Int("resetDayProductMoneyCnt"),
                  .adResetCnt = reply.Int("resetDayProductADCnt")};
  for (const JsonObject& product : reply.Objects("products")) {
    const ShopInfo* row = DataMgr::Instance().GetShopInfo(product.Int("productID"));
    const bool isDaily = product.Int("category") == static_cast<int>(ShopCategory::Day);
    // StockDayShop uses the condition as an array index without checking it again, so this range
    // test has to stay. Products without a table row or of another category are skipped as well.
    if (row == nullptr || !isDaily || row->condition < 0 || row->condition >= kDaySlots) continue;
    dayShop.offers.push_back({row, product.Int("purchaseCnt") > 0});
  }
  return dayShop;
}

void ShopUI::SendShopList() { Request(&Api::shopProductListApi).Send(this, &ShopUI::OnShopList); }

void ShopUI::OnShopList(const Reply& reply) {
  const DayShop dayShop = DayShop::Read(reply);
  const int coopAdChargeCnt = reply.Int("chargeCoOpStaminaAdCnt");
  const int seasonPassTime = reply.Int("seasonPassTime");
  const int seasonId = reply.Int("seasonID");
  // With an empty list nothing is stored, and the profile and the lobby's countdown keep their
  // earlier values.
  if (!reply.Objects("products").empty()) DayStatus::Read(reply).Store();

  Me().coopADChargeCnt_ = coopAdChargeCnt;
  Me().seasonPassRemainTime_ = seasonPassTime;
  // The exchange stores the new id and returns the old one, so the reset runs once per change:
  // going from 4 to 5 triggers it, and the next reply with 5 does not.
  if (std::exchange(Me().seasonIndex_, seasonId) != seasonId) StartNewSeason();
  StockDayShop(dayShop);
}

void ShopUI::StockDayShop(const DayShop& dayShop) {
  Me().dayShopSilverResetCnt_ = dayShop.silverResetCnt;
  Me().dayShopAdResetCnt_ = dayShop.adResetCnt;
  // All rows are cleared first, so a slot that the server no longer fills becomes empty. The
  // bought flags are written only for slots that get an offer, and if two offers name the same
  // slot, the later one stays.
  dayShopInfo_ = {};
  for (const auto& [shopInfo, bought] : dayShop.offers) {
    dayShopInfo_[shopInfo->condition] = shopInfo;
    Me().bDayShopCompleted_[shopInfo->condition] = bought;
  }
  UpdateCategory3();
}

void ShopUI::OnShopResetButton() {
  PlaySound(Sounds::kButton);
  PopupControlUI& popup = *PopupControlUI::Instance();
  popup.ShowPopupMsg(LocalText(DataMgr::TEXT_SHOP_DAY), LocalText(DataMgr::TEXT_SHOP_RESET_DESC),
                     PopupState::ShopReset);
  popup.OnConfirmCallBack.Subscribe(this, &ShopUI::OnShopResetConfirm);
}

void ShopUI::OnShopResetConfirm(int type) {
  // Any other choice sends nothing. With an advertisement, the request waits until OnAdsCompleted
  // is called.
  if (type == PopupControlUI::kConfirmed) SendResetDayShopList(PayType::Silver);
  if (type == PopupControlUI::kConfirmedByAd) WatchAd({this, &ShopUI::OnAdsCompleted});
}

void ShopUI::OnAdsCompleted() {
  // The advertisement counts for the mission as soon as it is completed, whatever the re-roll's
  // reply will be.
  DataMgr::Instance().UpdateMissionProgress(MissionType::AdWatchCnt, 1);
  SendResetDayShopList(PayType::Advertisement);
}

void ShopUI::SendResetDayShopList(PayType payType) {
  Request(&Api::resetDayShopProductApi)
      .Field("payType", static_cast<int>(payType))
      .Handling({kNotEnoughSilver})
      .Send(this, &ShopUI::OnResetDayShopList);
}

void ShopUI::OnResetDayShopList(const Reply& reply) {
  // A failed reply is reported as too little silver, the one failure code that the request names
  // in Handling. The offers and the balance then stay as they were.
  if (!reply.Ok()) return ShowToast(DataMgr::TEXT_NOT_ENOUGH_SILVER);
  const DayShop dayShop = DayShop::Read(reply);
  // The balance is stored directly and not through ReceiveBalances, so a re-roll does not count
  // for the silver mission.
  Me().moneySilver_ = reply.Int64("moneySilver");
  StockDayShop(dayShop);
  LobbyUI::Instance()->UpdateMyMoney();
}

}  // namespace Vask
