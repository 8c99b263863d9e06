/*
 * Runs one message box through all its layouts. `ShowPopupMsg` clears what the last message left,
 * places the box on or off the lobby's stack and switches on the panel for the state. A button
 * then takes the box down and raises the matching event, to which the caller must have subscribed
 * after showing the message. Once a second `OnFixedStep` refreshes whichever countdown the state
 * needs.
 */
#include "core/ui/PopupControlUI.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/LobbyHost.h"
#include "core/ui/ProductPreview.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TapGuard.h"
#include "engine/device/WallClock.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

/// A longer message scrolls, so that the buttons stay on the screen.
constexpr float kTallestMessage = 900;

int AdResetsLeft() { return DataMgr::MAX_DAY_SHOP_AD_RESET_CNT - DataMgr::Instance().myInfo_g.dayShopAdResetCnt_; }

int SilverResetsLeft() {
  return DataMgr::MAX_DAY_SHOP_SILVER_RESET_CNT - DataMgr::Instance().myInfo_g.dayShopSilverResetCnt_;
}

std::string TimeLeftText(int64_t seconds) {
  return LocalText(DataMgr::TEXT_ATTENDANCE_REMAIN_TIME) + " " + FormatClock(seconds);
}

}  // namespace

void PopupControlUI::Bind(Binder& layout) {
  layout.Field("confirmState_", confirmState_);
  layout.Field("confirmCancelState_", confirmCancelState_);
  layout.Field("shopConfirmState_", shopConfirmState_);
  layout.Field("shopResetState_", shopResetState_);
  layout.Field("titleText_", titleText_);
  layout.Field("msgText_", msgText_);
  layout.Field("msgScroll_", msgScroll_);
  layout.Field("adCntText_", adCntText_);
  layout.Field("resetPriceText_", resetPriceText_);
  layout.Field("resetCntText_", resetCntText_);
  layout.Field("remainTimeText_", remainTimeText_);
  layout.Field("maintenanceRemainTimeText_", maintenanceRemainTimeText_);
  layout.Tap("OnConfirmButton", &PopupControlUI::OnConfirmButton);
  layout.Tap("OnConfirmAdButton", &PopupControlUI::OnConfirmAdButton);
  layout.Tap("OnCardDetailButton", &PopupControlUI::OnCardDetailButton);
  layout.Tap("OnCancelButton", &PopupControlUI::OnCancelButton);
  layout.Tap("OnCloseButton", &PopupControlUI::OnCloseButton);
}

void PopupControlUI::ShowPopupMsg(std::string_view titleText, std::string_view msgText, PopupState state,
                                  const ShopInfo* shopInfo) {
  using enum PopupState;
  state_ = state;
  // Handlers of an earlier message must not answer for this one.
  OnConfirmCallBack.Clear();
  OnCancelCallBack.Clear();
  SetActive(true);
  // This rests on the order of the enum: the states before `TitleConfirm` are stacked. For the
  // others the call takes the box off, in case an earlier message had put it there.
  SetStacked(state < TitleConfirm);
  // A reply's notice may come up under taps meant for the screen beneath. Counted at each message, as one may replace
  // another while the box stands.
  if (auto* guard = GetNode().Get<TapGuard>()) guard->Rearm();

  bUpdateTime_ = false;
  timer_ = 0;
  titleText_->SetText(titleText);
  // A purchase shows the product in place of words, so `msgText` is ignored in that state, and the
  // empty text hides the scroll area.
  SetMessage(state == ShopConfirm ? "" : msgText);
  // It stays empty until the first count, about a second after the box opens.
  maintenanceRemainTimeText_->SetText({});
  maintenanceRemainTimeText_->SetActive(state == Maintenance);

  confirmState_->SetActive(state == Confirm || state == TitleConfirm || state == Maintenance);
  confirmCancelState_->SetActive(state == ConfirmCancel || state == TitleConfirmCancel);
  shopConfirmState_->SetActive(state == ShopConfirm);
  shopResetState_->SetActive(state == ShopReset);
  // Called in every state, so that a null offer also wipes the last product, and with it the card
  // that the detail button would open.
  shopConfirmState_->Show(shopInfo);
  if (state == ShopReset) ShowResetPanel();
}

void PopupControlUI::ShowNotice(std::string_view msgText, PopupState state) {
  ShowPopupMsg(LocalText(DataMgr::TEXT_NOTICE), msgText, state);
}

void PopupControlUI::SetMessage(std::string_view message) {
  msgText_->SetText(message);
  msgScroll_->SetActive(!message.empty());
  // The height follows the text just set: a message 400 tall gets 400, while one of 1200 gets 900
  // and scrolls.
  msgScroll_->GetNode().SetHeight(std::min(msgScroll_->Content().Size().y, kTallestMessage));
  msgScroll_->SetOffset(0);
}

// Each count reads as what is left out of the day's limit. The time until midnight appears as soon
// as either kind of reset is used up, even if the other can still be had.
void PopupControlUI::ShowResetPanel() {
  adCntText_->SetText(fmt::format("{}/{}", AdResetsLeft(), DataMgr::MAX_DAY_SHOP_AD_RESET_CNT));
  resetPriceText_->SetText(FormatAmount(kShopResetPrice));
  resetCntText_->SetText(fmt::format("{}/{}", SilverResetsLeft(), DataMgr::MAX_DAY_SHOP_SILVER_RESET_CNT));
  bUpdateTime_ = AdResetsLeft() < 1 || SilverResetsLeft() < 1;
  remainTimeText_->SetActive(bUpdateTime_);
  // Filled at once, as the next tick of the timer may be a second away.
  if (bUpdateTime_) UpdateTime();
}

void PopupControlUI::OnFixedStep() {
  // Fixed steps add up here, so that the texts are rebuilt about once a second and not at each
  // step.
  timer_ += kTickSeconds;
  if (timer_ < 1) return;
  timer_ = 0;
  if (bUpdateTime_) UpdateTime();
  if (state_ == PopupState::Maintenance) CountMaintenanceDown();
}

void PopupControlUI::UpdateTime() {
  remainTimeText_->SetText(TimeLeftText(WallClock::Instance().UntilMidnight().count()));
}

void PopupControlUI::CountMaintenanceDown() {
  // A reference, so the seconds are taken off the shared value, and a box shown again goes on from
  // there. From 1 the text goes to 0 and then stands still.
  int& seconds = DataMgr::Instance().maintenanceTime_g;
  if (seconds > 0) maintenanceRemainTimeText_->SetText(TimeLeftText(--seconds));
}

// The number of resets left matters only in the `ShopReset` state; `Accept` ignores it in the
// others.
void PopupControlUI::OnConfirmButton() { Accept(kConfirmed, SilverResetsLeft()); }

void PopupControlUI::OnConfirmAdButton() { Accept(kConfirmedByAd, AdResetsLeft()); }

// The box leaves the stack before its handlers run, as they may open it or another screen.
void PopupControlUI::Accept(Choice choice, int resetsLeft) {
  PlaySound(Sounds::kButton);
  // With no resets left the box stays open and no handler runs, so the player can still take the
  // other kind of reset or cancel.
  if (state_ == PopupState::ShopReset && resetsLeft <= 0) return ShowToast(DataMgr::TEXT_NO_MORE_RESET);
  SetOpen(false);
  OnConfirmCallBack.Raise(choice);
}

void PopupControlUI::OnCancelButton() {
  PlaySound(Sounds::kButton);
  // Closed before the event, as in `Accept`, so that a handler may show the box again without
  // having it hidden afterwards.
  SetOpen(false);
  OnCancelCallBack.Raise();
}

void PopupControlUI::OnCardDetailButton() {
  PlaySound(Sounds::kButton);
  // There is an id only while the offer's first product is a general's card that the tables know.
  const std::optional<int> id = shopConfirmState_->GeneralCardId();
  if (!id || LobbyHost::Current() == nullptr) return;
  const DataMgr& data = DataMgr::Instance();
  // The player's own card comes first, and the list of cards not owned is asked only when there is
  // none. The box stays open beneath the detail.
  CardPtr card = data.myInfo_g.GetMyCardDeck(*id);
  if (!card) card = data.GetNotMyCardDeck(*id);
  if (card) LobbyHost::Current()->ShowCardPreview(card);
}

}  // namespace Vask
