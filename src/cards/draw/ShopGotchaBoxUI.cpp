/*
 * Drives the purchase screen of one box: showing an offer fills in its title, price and contents,
 * the buy button checks the local balance and sends a draw request, and the reply is credited. The
 * offer is kept by pointer, so its row must stay valid while the screen uses it, and the screen
 * must have been shown with an offer before the buy button is pressed. Offer and box travel with
 * the request, so a reply is booked for the box that was bought.
 */
#include "cards/draw/ShopGotchaBoxUI.h"

#include <fmt/format.h>

#include "cards/draw/DrawItemSlotControl.h"
#include "cards/shop/Prices.h"
#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

constexpr int kCertain = 100;

/// By box grade.
constexpr std::array kBoxMissions{MissionType::GotchaBoxBronzeGetCnt, MissionType::GotchaBoxSilverGetCnt,
                                  MissionType::GotchaBoxGoldGetCnt, MissionType::GotchaBoxLegendGetCnt,
                                  MissionType::GotchaBoxSuperLegendGetCnt};

const CardTicketBoxEntity* BoxOf(const ShopInfo& shopInfo) {
  // The first product's value is the id of the box. The test comes first because front() must not
  // be called on an empty list.
  if (shopInfo.productList.empty()) return nullptr;
  return DataMgr::Instance().GetCardTicketBoxInfoById(shopInfo.productList.front().productValue);
}

DrawItemSlotControl::Item Cards(int grade, int count) {
  return {.layoutGrade = grade, .countText = fmt::format("X{}", count)};
}

}  // namespace

void ShopGotchaBoxUI::Bind(Binder& layout) {
  GachaScreen::Bind(layout);
  layout.Field("titleText_", titleText_);
  layout.Field("askText_", askText_);
  layout.Field("priceTag_", priceTag_);
  layout.Field("boxImg_", boxImg_);
  layout.Field("drawItemSlotControls_", drawItemSlotControls_);
  layout.Tap("OnBuyButton", &ShopGotchaBoxUI::OnBuyButton);
}

void ShopGotchaBoxUI::ShowUI(const ShopInfo& shopInfo) {
  SetOpen(true);
  shopInfos_ = &shopInfo;
  // DrawCardDeck sends nothing while this flag is set, so each opening clears it.
  isNetworkProcess_ = false;
  titleText_->SetTextId(shopInfo.nameLocalId);
  askText_->SetText(LocalText(shopInfo.nameLocalId) + " " + LocalText(DataMgr::TEXT_SHOP_ASK_BUY));
  priceTag_->Show(shopInfo);

  const CardTicketBoxEntity* box = BoxOf(shopInfo);
  boxImg_->SetPicture(box != nullptr ? box->ResourceIcon : "");
  // An unknown box is shown as a default row, so the cells are still rewritten and do not keep the
  // contents of the box shown before.
  ShowContents(box != nullptr ? *box : CardTicketBoxEntity{});
}

void ShopGotchaBoxUI::ShowContents(const CardTicketBoxEntity& box) {
  const int tier = DataMgr::Instance().myInfo_g.pvpRankTier_;
  // Even tier 0 gets one share of the bonus. With silver 100 and addSilver 20, tier 2 shows 100 +
  // 20 * 3 = 160. Widening addSilver first makes the product 64 bits wide.
  const std::int64_t silver = box.silver + std::int64_t{box.addSilver} * (tier + 1);
  DrawItemSlotControl::Item legend = Cards(CardGrade::Legend, box.legendGradeCardCnt);
  // Below 100 the cell shows the chance, such as 30%; otherwise it shows the number of cards, such
  // as X1.
  if (box.legnedGradeDropRate < kCertain) legend.countText = fmt::format("{}%", box.legnedGradeDropRate);

  auto cell = drawItemSlotControls_.begin();
  // Each call takes the next cell, so the order of the calls is the order on screen, and there may
  // be no more calls than the six cells. An amount of 0 hides its cell but still uses it up.
  const auto fillNext = [&cell](std::int64_t amount, const DrawItemSlotControl::Item& item) {
    (*cell)->SetActive(amount > 0);
    (*cell++)->SetDrawItemSlot(item);
  };
  fillNext(box.normalGradeCardCnt, Cards(CardGrade::Normal, box.normalGradeCardCnt));
  fillNext(box.rareGradeCardCnt, Cards(CardGrade::Rare, box.rareGradeCardCnt));
  fillNext(box.heroGradeCardCnt, Cards(CardGrade::Hero, box.heroGradeCardCnt));
  fillNext(silver, {.countText = std::to_string(silver), .bSilver = true});
  fillNext(box.gold, {.countText = std::to_string(box.gold), .bGold = true});
  // This cell is shown or hidden by the drop rate, not by the number of cards.
  fillNext(box.legnedGradeDropRate, legend);
}

void ShopGotchaBoxUI::OnBuyButton() {
  LobbyUI::Instance()->AdvanceTutorial();
  PlaySound(Sounds::kButton);
  if (CheckFunds(shopInfos_->priceType, shopInfos_->price)) DrawCardDeck();
}

void ShopGotchaBoxUI::DrawCardDeck() {
  const CardTicketBoxEntity* box = BoxOf(*shopInfos_);
  if (isNetworkProcess_ || box == nullptr) return;
  DrawRequest(*box, shopInfos_->id, 1).Send(this, &ShopGotchaBoxUI::OnGeneralGacha, shopInfos_, box);
}

void ShopGotchaBoxUI::OnGeneralGacha(const Reply& reply, const ShopInfo* shopInfo, const CardTicketBoxEntity* box) {
  ReceiveDraw(reply, *box);
  // ShopUI hands daily boxes to this screen and sends no purchase of its own for them, so the
  // offer has to be marked as bought here.
  if (shopInfo->category == ShopCategory::Day) LobbyUI::Instance()->shopUI_->BuyCompltedDayProduct(*shopInfo);
  // The grade is an index into kBoxMissions; one outside 0 to 4 counts for no mission.
  if (box->grade >= 0 && box->grade < std::ssize(kBoxMissions)) {
    DataMgr::Instance().UpdateMissionProgress(kBoxMissions[box->grade], 1);
  }
}

}  // namespace Vask
