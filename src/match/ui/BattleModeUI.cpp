/*
 * Runs the popup from which a duel or a co-op battle is started. `ShowUI` sets the mode, and the
 * button handlers and the stamina display follow it until the popup is shown again. A quick match
 * goes to `PvpNetworkManager`, a practice battle straight to the lobby, and charges go through
 * `Stamina`, which is given `UpdateCashChargeInfo` as its callback. In co-op, having stamina left
 * decides between the ticket and the gold entry.
 */
#include "match/ui/BattleModeUI.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"
#include "lobby/Stamina.h"
#include "match/PvpNetworkManager.h"

namespace Vask {
namespace {

constexpr int kCoopTutorial = 6;
constexpr int kGoldChargesPerDay = 10;
constexpr float kChargeLockSeconds = 1;

bool HasCoopStamina() { return Stamina::Left(Stamina::Kind::Coop) > 0; }

}  // namespace

void BattleModeUI::Bind(Binder& layout) {
  layout.Field("titleText_", titleText_);
  layout.Field("descText_", descText_);
  layout.Field("coopEnterTitleText_", coopEnterTitleText_);
  layout.Field("coopEnterCntText_", coopEnterCntText_);
  layout.Field("adChargeText_", adChargeText_);
  layout.Field("cashChargeText_", cashChargeText_);
  layout.Field("enterPriceCnt_", enterPriceCnt_);
  layout.Field("pvpIcon_", pvpIcon_);
  layout.Field("coopIcon_", coopIcon_);
  layout.Field("pvpRewardSlot_", pvpRewardSlot_);
  layout.Field("coopRewardSlot_", coopRewardSlot_);
  layout.Field("coopEnterSlot_", coopEnterSlot_);
  layout.Field("practiceButton_", practiceButton_);
  layout.Field("ticketSlot_", ticketSlot_);
  layout.Field("goldEnterSlot_", goldEnterSlot_);
  layout.Tap("OnPlayWithFriendsButton", &BattleModeUI::OnPlayWithFriendsButton);
  layout.Tap("OnPlayQuickButton", &BattleModeUI::OnPlayQuickButton);
  layout.Tap("OnPlayPraticeButton", &BattleModeUI::OnPlayPraticeButton);
  layout.Tap("OnCoopChargeButton", &BattleModeUI::OnCoopChargeButton);
  layout.Tap("OnCoopAdChargeButton", &BattleModeUI::OnCoopAdChargeButton);
  layout.Tap("OnCloseButton", &BattleModeUI::OnCloseButton);
}

// One object serves both modes, so every part that depends on the mode is switched on or off here,
// and flags left by the last showing are cleared. `ShowCoopEntry` has to come after that, because
// it may set `bUpdateTime_` again.
void BattleModeUI::ShowUI(bool coopMode) {
  SetOpen(true);
  bCoopMode_ = coopMode;
  isNetworkProcess_ = bDisableButton_ = bUpdateTime_ = false;
  timer_.Reset();

  titleText_->SetTextId(coopMode ? DataMgr::TEXT_COOP_MODE : DataMgr::TEXT_PVP_MODE);
  descText_->SetTextId(coopMode ? DataMgr::TEXT_COOP_MODE_DESC : DataMgr::TEXT_PVP_MODE_DESC);
  pvpIcon_->SetActive(!coopMode);
  pvpRewardSlot_->SetActive(!coopMode);
  coopIcon_->SetActive(coopMode);
  coopRewardSlot_->SetActive(coopMode);
  coopEnterSlot_->SetActive(coopMode);
  // In co-op exactly one of these two slots shows: the ticket with stamina left, the gold price at
  // zero. In a duel both are hidden.
  ticketSlot_->SetActive(coopMode && HasCoopStamina());
  goldEnterSlot_->SetActive(coopMode && !HasCoopStamina());
  // Practice is offered for duels alone, and while the lobby shows its tutorial.
  practiceButton_->SetActive(!coopMode && LobbyUI::Instance()->IsTutorialShown());
  if (coopMode) ShowCoopEntry();
}

void BattleModeUI::ShowCoopEntry() {
  coopEnterTitleText_->SetText(LocalText(DataMgr::TEXT_COOP_MODE) + " " + LocalText(DataMgr::TEXT_HISTORY_STAMINA));
  adChargeText_->SetText(LocalText(DataMgr::TEXT_STAMINA_AD_CHARGE) + " +1");
  enterPriceCnt_->SetText(fmt::format("-{}", Stamina::CoopEntryPrice()));
  UpdateCashChargeInfo();
  LobbyUI::Instance()->StartTutorialOnce(kCoopTutorial);
}

void BattleModeUI::UpdateCashChargeInfo() {
  // The price of a charge follows the entry price up to a cap. With an entry price of 500 and a
  // cap of 300 the button would show 300, while `enterPriceCnt_` still shows 500.
  const int price = std::min(Stamina::CoopEntryPrice(), DataMgr::MaxChargeCoopStaminaCost);
  cashChargeText_->SetText(fmt::format("{} {}", price, LocalText(DataMgr::TEXT_STAMINA_CASH_CHARGE)));
  coopEnterCntText_->SetText(Stamina::CountText(Stamina::Kind::Coop));
  // With none left, `OnFixedStep` writes the countdown over the count just set. A charge that
  // brings stamina ends this when it calls back here.
  bUpdateTime_ = !HasCoopStamina();
}

void BattleModeUI::OnFixedStep() {
  // The timer is stepped only while the countdown runs, and the text is renewed only when the
  // timer says so.
  if (bUpdateTime_ && timer_.Step()) coopEnterCntText_->SetText(Stamina::RefillCountdownText());
}

void BattleModeUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

void BattleModeUI::OnPlayWithFriendsButton() {
  PlaySound(Sounds::kButton);
  ShowToast(DataMgr::TEXT_READY_TO_UPDATE);
}

void BattleModeUI::OnPlayQuickButton() {
  // The popup closes whatever follows, even if the outcome is the toast about missing gold.
  OnCloseButton();
  if (!bCoopMode_) {
    PvpNetworkManager::Instance().OnPvpBattleStart();
  } else if (HasCoopStamina() || DataMgr::Instance().myInfo_g.cashGold_ >= Stamina::CoopEntryPrice()) {
    // Stamina or enough gold opens the way, and gold equal to the price is enough: 100 will do for
    // a price of 100. This handler takes no payment itself.
    PvpNetworkManager::Instance().OnCoopBattleStart();
  } else {
    ShowToast(DataMgr::TEXT_NOT_ENOUGH_GOLD);
  }
}

void BattleModeUI::OnPlayPraticeButton() {
  PlaySound(Sounds::kMarch);
  SetOpen(false);
  LobbyUI& lobby = *LobbyUI::Instance();
  // The tutorial moves on before the battle is entered, in either mode.
  lobby.AdvanceTutorial();
  if (bCoopMode_) {
    lobby.OnGoCooperationBattle();
  } else {
    lobby.OnGoBattle();
  }
}

void BattleModeUI::OnCoopChargeButton() {
  // `SendCharge` below is given the address of this flag; while it is set, further taps are
  // ignored without a sound.
  if (isNetworkProcess_) return;
  PlaySound(Sounds::kButton);
  // With nine gold charges counted a tenth still goes through; at ten the toast comes instead.
  if (DataMgr::Instance().myInfo_g.coopCashChargeCnt_ >= kGoldChargesPerDay) {
    return ShowToast(DataMgr::TEXT_NO_MORE_COOP_AD_CHARGE);
  }
  Stamina::SendCharge(Stamina::Payment::Gold, Stamina::Kind::Coop, {this, &BattleModeUI::UpdateCashChargeInfo},
                      &isNetworkProcess_);
}

void BattleModeUI::OnCoopAdChargeButton() {
  // The exchange tests and locks in one step: the first tap finds false and goes on, a second
  // finds true and returns.
  if (std::exchange(bDisableButton_, true)) return;
  // The lock runs on time, one second, and does not wait for the ad or its charge to end.
  CallLater(kChargeLockSeconds, &BattleModeUI::EnableButton);
  PlaySound(Sounds::kButton);
  Stamina::ChargeEmptyByAd(Stamina::Kind::Coop, {this, &BattleModeUI::UpdateCashChargeInfo});
}

}  // namespace Vask
