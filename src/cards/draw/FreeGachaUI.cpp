/*
 * Lets the player choose how many boxes to open for tickets, and sends the draw. Buttons and
 * slider all go through SetGachaCnt, which clamps the count and redraws everything that depends on
 * it. DrawCardDeck checks the tickets and sends the request, and OnGeneralGacha passes the reply
 * to the shared ReceiveDraw before it updates tickets, mission and lobby.
 */
#include "cards/draw/FreeGachaUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "cards/draw/FreeGachaDropRateUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "engine/controls/Slider.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

constexpr int kTicketsPerDraw = DataMgr::Need_Gotcha_Ticket;

int Tickets() { return DataMgr::Instance().myInfo_g.gotchaTicketCnt_; }

// Null if the tier has no row, so callers must check.
const CardTicketBoxEntity* BoxOfMyTier() {
  const DataMgr& data = DataMgr::Instance();
  return data.GetCardTicketBoxInfo(data.myInfo_g.pvpRankTier_);
}

}  // namespace

void FreeGachaUI::Bind(Binder& layout) {
  GachaScreen::Bind(layout);
  layout.Field("boxImg_", boxImg_);
  layout.Field("ticketText_", ticketText_);
  layout.Field("drawCntText_", drawCntText_);
  layout.Field("maxButtonText_", maxButtonText_);
  layout.Field("drawTicketCntBar_", drawTicketCntBar_);
  layout.Field("drawCntIcons_", drawCntIcons_);
  layout.Field("drawCntIndicators_", drawCntIndicators_);
  layout.Tap("OnMinusButton", &FreeGachaUI::OnMinusButton);
  layout.Tap("OnPlusButton", &FreeGachaUI::OnPlusButton);
  layout.Tap("OnMaxButton", &FreeGachaUI::OnMaxButton);
  layout.Tap("OnSliderChanged", &FreeGachaUI::OnSliderChanged);
  layout.Tap("OnOpenGotchaBox", &FreeGachaUI::OnOpenGotchaBox);
  layout.Tap("OnHelpButton", &FreeGachaUI::OnHelpButton);
}

void FreeGachaUI::ShowUI(bool bShow) {
  SetOpen(bShow);
  isNetworkProcess_ = false;
  maxButtonText_->SetText("MAX " + LocalText(DataMgr::TEXT_OPEN));
  // Without a row the pictures stay as they were, and DrawCardDeck will send nothing.
  if (const CardTicketBoxEntity* box = BoxOfMyTier()) {
    boxImg_->SetPicture(box->ResourceIcon);
    for (const Ref<Image>& icon : drawCntIcons_) icon->SetPicture(box->ResourceIcon);
  }
  SetGachaCnt(1);
}

// Tickets for 3 draws give 3, for 25 draws 10, and for none still 1, so the result does not prove
// that a draw can be paid.
int FreeGachaUI::GetMaxCnt() { return std::clamp(Tickets() / kTicketsPerDraw, 1, kMostDraws); }

void FreeGachaUI::SetGachaCnt(int count) {
  gachaCnt_ = std::clamp(count, 1, GetMaxCnt());
  for (int i = 0; i < kMostDraws; ++i) {
    drawCntIcons_[i]->SetActive(i < gachaCnt_);
    // At a count of 3, icons 0 to 2 are lit but only indicator 2.
    drawCntIndicators_[i]->SetActive(i == gachaCnt_ - 1);
  }
  const int need = gachaCnt_ * kTicketsPerDraw;
  // Red appears only when not even one draw is covered. Otherwise the clamped count never needs
  // more than the player has.
  ticketText_->SetText(Tickets() < kTicketsPerDraw ? fmt::format("<color=red>{}</color>/{}", Tickets(), need)
                                                   : fmt::format("{}/{}", Tickets(), need));
  drawCntText_->SetText(fmt::format("x{}", gachaCnt_));
  drawTicketCntBar_->SetValue(static_cast<float>(gachaCnt_) / kMostDraws);
}

void FreeGachaUI::OnMinusButton() {
  PlaySound(Sounds::kButton);
  SetGachaCnt(gachaCnt_ - 1);
}

void FreeGachaUI::OnPlusButton() {
  PlaySound(Sounds::kButton);
  SetGachaCnt(gachaCnt_ + 1);
}

// Cuts down to whole draws: 0.55 gives 5, and 0.05 gives 0, which is then raised to 1. Setting the
// count also moves the bar to the exact step.
void FreeGachaUI::OnSliderChanged(float value) { SetGachaCnt(static_cast<int>(value * kMostDraws)); }

// Plays no sound itself, as OnOpenGotchaBox does.
void FreeGachaUI::OnMaxButton() {
  SetGachaCnt(GetMaxCnt());
  OnOpenGotchaBox();
}

void FreeGachaUI::OnOpenGotchaBox() {
  PlaySound(Sounds::kButton);
  DrawCardDeck();
}

void FreeGachaUI::OnHelpButton() {
  PlaySound(Sounds::kButton);
  LobbyUI::Instance()->freeGachaDropRateUI_->ShowUI();
}

void FreeGachaUI::DrawCardDeck() {
  // Needed although the count is clamped, because the count is at least 1 even without tickets.
  if (Tickets() < kTicketsPerDraw) return ShowToast(DataMgr::TEXT_NOT_ENOUGH_SOUL);
  const CardTicketBoxEntity* box = BoxOfMyTier();
  if (isNetworkProcess_ || box == nullptr) return;
  DrawRequest(*box, 0, gachaCnt_).Send(this, &FreeGachaUI::OnGeneralGacha, box, gachaCnt_);
}

void FreeGachaUI::OnGeneralGacha(const Reply& reply, const CardTicketBoxEntity* box, int count) {
  const int tickets = reply.Int("gotchaTicket");
  ReceiveDraw(reply, *box);

  DataMgr& data = DataMgr::Instance();
  // The reply's number replaces the local one, so nothing is subtracted for the draw.
  data.myInfo_g.gotchaTicketCnt_ = tickets;
  // Progress grows by the number of boxes opened, not by one for each request.
  data.UpdateMissionProgress(MissionType::GotchaBoxFreeGetCnt, count);
  LobbyUI::Instance()->lobbyBattleUI_->UpdateGotchaTicketInfo();
}

}  // namespace Vask
