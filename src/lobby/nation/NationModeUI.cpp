/*
 * Drives the part of a nation mode's main screen that both modes share. A chosen region is stored
 * in the mode's shared state and opens the battle-ready popup, whose callback leads to
 * OnStartBattle and the mode's own LobbyUI request. Stamina and season time are read afresh
 * through Mode(), so the texts follow changes made elsewhere.
 */
#include "lobby/nation/NationModeUI.h"

#include <algorithm>

#include "core/SoundControl.h"
#include "core/services/AppLovinMgr.h"
#include "core/util/TextFormat.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/HelpPopups.h"
#include "lobby/LobbyUI.h"
#include "lobby/nation/NationBattleReadyUI.h"

namespace Vask {

void NationModeUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("helpUI_", helpUI_);
  layout.Field("battleReadyUI_", battleReadyUI_);
  layout.Field("remainTimeText_", remainTimeText_);
  layout.Field("staminaText_", staminaText_);
  layout.Tap("OnHelpButton", &NationModeUI::OnHelpButton);
  layout.Tap("OnChargeStamina", &NationModeUI::OnChargeStamina);
}

void NationModeUI::ShowUI() {
  SetOpen(true);
  isNetworkProcess_ = false;
  bStartBattle_ = false;
  timer_.Reset();
  UpdateTime();
  UpdateStamina();
  ShowRegions();
}

void NationModeUI::OnFixedStep() {
  if (!timer_.Step()) return;
  int& remainTime = Mode().remainTime;
  // The result never falls below 0: 90 becomes 89, while 1 and 0 both become 0. The reference
  // leads into DataMgr, so other screens that read the mode's time see the new value.
  remainTime = std::max(remainTime, 1) - 1;
  UpdateTime();
}

void NationModeUI::UpdateTime() {
  const NationMode mode = Mode();
  remainTimeText_->SetText(FormatClock(mode.remainTime));
  // The day's refill may arrive while the countdown to it is showing.
  staminaText_->SetText(mode.CostsGold() ? Stamina::RefillCountdownText() : mode.StaminaText());
}

void NationModeUI::UpdateStamina() { staminaText_->SetText(Mode().StaminaText()); }

void NationModeUI::OnHelpButton() {
  PlaySound(Sounds::kButton);
  helpUI_->ShowUI(true);
}

void NationModeUI::ChooseRegion(int index) {
  if (bStartBattle_) return;
  PlaySound(Sounds::kButton);
  Mode().currentBattleRegion = index;
  battleReadyUI_->ShowUI(index);
  // This has to follow ShowUI, which clears the popup's handlers; subscribed earlier, the start
  // would never reach this screen.
  battleReadyUI_->OnStartCallBack.Subscribe(this, &NationModeUI::OnStartBattle);
}

void NationModeUI::OnStartBattle() {
  PlaySound(Sounds::kMarch);
  bStartBattle_ = true;
  // The region comes from the shared state, where ChooseRegion put it, and the member pointer
  // selects the conquest or the suppression request.
  const NationMode mode = Mode();
  (LobbyUI::Instance()->*mode.sendStart)(mode.currentBattleRegion);
}

// Two locks guard a start, one here and one in the popup. With only one of them freed, either
// choosing a region or confirming it would stay blocked.
void NationModeUI::UnlockStart() {
  bStartBattle_ = false;
  battleReadyUI_->UnlockStart();
}

void NationModeUI::OnChargeStamina(int type) {
  PlaySound(Sounds::kButton);
  if (isNetworkProcess_) return;
  if (type == static_cast<int>(Stamina::Payment::Gold)) return SendChargeStamina(Stamina::Payment::Gold);
  WatchAd({this, [this] { SendChargeStamina(Stamina::Payment::Ad); }});
}

void NationModeUI::SendChargeStamina(Stamina::Payment payment) {
  // Once charged, UpdateStamina redraws the count from the shared state, so the callback needs no
  // amount.
  Stamina::SendCharge(payment, std::nullopt, {this, &NationModeUI::UpdateStamina}, &isNetworkProcess_);
}

}  // namespace Vask
