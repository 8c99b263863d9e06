/*
 * Fills the lobby's home page from the player's data and opens the other pages from its buttons.
 * Bind has to run first, since it connects the fields that the updates write to. ShowUI then
 * redraws the deck, the tier, the passes, the tickets and both stamina gauges, and the fixed step
 * keeps a refill countdown going while a gauge is empty. Two flags hold back repeated taps: one
 * covers a request for another deck, the other is a short lock shared by both charge buttons.
 */
#include "match/ui/LobbyBattleUI.h"

#include <algorithm>

#include "cards/CardDeckInfoUI.h"
#include "cards/CardManageUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/util/SeasonName.h"
#include "core/util/TextFormat.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/PicturePaths.h"
#include "engine/controls/Button.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/EventUI.h"
#include "events/LevelUpPassUI.h"
#include "events/RankTierUI.h"
#include "events/SeasonPassUI.h"
#include "events/rankings/RankingUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/history/HistoryModeSelectUI.h"
#include "match/ui/BattleModeUI.h"

namespace Vask {
namespace {

constexpr int kPassSound = 3;
constexpr int kRankSound = 5;
constexpr int kCardSound = 7;
constexpr float kChargeLockSeconds = 1;

MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

// The casts keep the fraction: 30 of 40 shows "30/40" and sets the bar to 0.75, where whole
// numbers would give 0. The count is not capped, so 50 of 40 hands the bar 1.25, and `need` must
// not be zero.
void ShowProgress(Text& text, ProgressBar& bar, int have, int need) {
  text.SetText(fmt::format("{}/{}", have, need));
  bar.SetValue(static_cast<float>(have) / static_cast<float>(need));
}

}  // namespace

// The mode is the prefix of the names in the layout: "coop" looks for coopStaminaText_,
// coopTimeText_ and coopStaminaIcon_.
void LobbyBattleUI::StaminaGauge::Bind(Binder& layout, const std::string& mode) {
  layout.Field(mode + "StaminaText_", countText);
  layout.Field(mode + "TimeText_", timeText);
  layout.Field(mode + "StaminaIcon_", emptyIcon);
}

// Settles isEmpty first, because the count, the icon and UpdateTime all go by it. At zero the
// count gives way to the icon and the countdown; with one left it is the other way round.
void LobbyBattleUI::StaminaGauge::Update() {
  isEmpty = Stamina::Left(kind) <= 0;
  countText->SetText(isEmpty ? "" : Stamina::CountText(kind));
  emptyIcon->SetActive(isEmpty);
  UpdateTime();
}

// Goes by the isEmpty of the last Update and does not look at the stamina again, so a refill or a
// charge changes the gauge only once Update is called.
void LobbyBattleUI::StaminaGauge::UpdateTime() { timeText->SetText(isEmpty ? Stamina::RefillCountdownText() : ""); }

void LobbyBattleUI::Bind(Binder& layout) {
  layout.Field("battleModeUI_", battleModeUI_);
  layout.Field("modeUI_", modeUI_);
  layout.Field("seasonPassUI_", seasonPassUI_);
  layout.Field("levelPassUI_", levelPassUI_);
  layout.Field("rankTierUI_", rankTierUI_);
  layout.Field("rankingUI_", rankingUI_);
  layout.Field("eventUI_", eventUI_);
  layout.Field("rankRedDot_", rankRedDot_);
  layout.Field("settingCardDeckSlots_", settingCardDeckSlots_);
  layout.Field("cardDeckTeamButtonImgs_", cardDeckTeamButtonImgs_);
  layout.Field("rankTierIcon_", rankTierIcon_);
  layout.Field("rankPointText_", rankPointText_);
  layout.Field("seasonText_", seasonText_);
  layout.Field("seasonNameText_", seasonNameText_);
  layout.Field("seasonLevelText_", seasonLevelText_);
  layout.Field("seasonPointText_", seasonPointText_);
  layout.Field("seasonPointBar_", seasonPointBar_);
  layout.Field("levelPassLevelText_", levelPassLevelText_);
  layout.Field("ticketCntText_", ticketCntText_);
  layout.Field("ticketBar_", ticketBar_);
  layout.Field("ticketRedDot_", ticketRedDot_);
  coopStamina_.Bind(layout, "coop");
  historyStamina_.Bind(layout, "history");
  BindButtons(layout);
}

void LobbyBattleUI::BindButtons(Binder& layout) {
  layout.Tap("OnPvpButton", &LobbyBattleUI::OnPvpButton);
  layout.Tap("OnCoopButton", &LobbyBattleUI::OnCoopButton);
  layout.Tap("OnHistoryButton", &LobbyBattleUI::OnHistoryButton);
  layout.Tap("OnEventUIButton", &LobbyBattleUI::OnEventUIButton);
  layout.Tap("OnSeasonPassButton", &LobbyBattleUI::OnSeasonPassButton);
  layout.Tap("OnLevelPassButton", &LobbyBattleUI::OnLevelPassButton);
  layout.Tap("OnRankTierButton", &LobbyBattleUI::OnRankTierButton);
  layout.Tap("OnRankUIButton", &LobbyBattleUI::OnRankUIButton);
  layout.Tap("OnGotchaTicketButton", &LobbyBattleUI::OnGotchaTicketButton);
  layout.Tap("OnCardDeckSlot", &LobbyBattleUI::OnCardDeckSlot);
  layout.Tap("OnSelectedCardDeckTeamSlot", &LobbyBattleUI::OnSelectedCardDeckTeamSlot);
  layout.Tap("OnCoopChargeButton", &LobbyBattleUI::OnCoopChargeButton);
  layout.Tap("OnHistoryChargeButton", &LobbyBattleUI::OnHistoryChargeButton);
}

// The argument is ignored: false redraws the page too and hides nothing. The charge buttons are
// freed as well, even if their lock has time left.
void LobbyBattleUI::ShowUI(bool) {
  EnableButton();
  UpdateCardDeck();
  UpdateRankTierInfo();
  UpdateSeansonPassInfo();
  UpdateGotchaTicketInfo();
  UpdateCoopStamina();
  UpdateHistoryStamina();
}

void LobbyBattleUI::OnFixedStep() {
  // While both gauges have stamina the timer is not stepped at all. Once one is empty both are
  // refreshed, and the one that is not just gets an empty text again.
  if (!(coopStamina_.isEmpty || historyStamina_.isEmpty) || !timer_.Step()) return;
  coopStamina_.UpdateTime();
  historyStamina_.UpdateTime();
}

void LobbyBattleUI::UpdateCardDeck() {
  for (int position = 0; position < DataMgr::MAX_CARD_DECK_SLOT; ++position) {
    // An empty place in the deck gives a null card. The slot is then hidden but still receives the
    // null, so SetCardeckInfo has to accept it.
    const CardPtr card = Me().GetMyCardDeck(Me().CurrentDeck()[position]);
    settingCardDeckSlots_[position]->SetActive(card != nullptr);
    settingCardDeckSlots_[position]->SetCardeckInfo(card);
  }
  for (int team = 0; team < DataMgr::MAX_CARD_DECK_TEAM; ++team) {
    cardDeckTeamButtonImgs_[team]->SetSelected(team == Me().currentCardDeckTeamIndex_);
  }
}

void LobbyBattleUI::UpdateRankTierInfo() {
  const int tier = Me().pvpRankTier_;
  // A tier that is not in the table keeps the picture shown before, while the points below are
  // written regardless.
  if (DataMgr::Instance().GetPvpTier(tier) != nullptr) {
    rankTierIcon_->SetPicture(PicturePaths::TierPair(GetLobbyRankIconIndex(tier)));
  }
  rankPointText_->SetText(FormatAmount(Me().pvpRankTierPoint_));
}

void LobbyBattleUI::UpdateSeansonPassInfo() {
  const MyInfo& me = Me();
  seasonText_->SetText(LocalText(DataMgr::TEXT_SEASON_PASS) + std::to_string(me.seasonIndex_));
  seasonNameText_->SetTextId(SeasonNameId(me.seasonIndex_));
  seasonLevelText_->SetText(std::to_string(me.seasonPassLevel_));
  ShowProgress(*seasonPointText_, *seasonPointBar_, me.seasonPassPoint_, DataMgr::MAX_SEASON_PASS_POINT_IN_LEVEL);
  levelPassLevelText_->SetText(std::to_string(me.accountLevel_));
}

void LobbyBattleUI::UpdateGotchaTicketInfo() {
  ShowProgress(*ticketCntText_, *ticketBar_, Me().gotchaTicketCnt_, DataMgr::Need_Gotcha_Ticket);
  ticketRedDot_->SetActive(Me().gotchaTicketCnt_ >= DataMgr::Need_Gotcha_Ticket);
}

void LobbyBattleUI::OnPvpButton() {
  PlaySound(Sounds::kButton);
  battleModeUI_->ShowUI(false);
  LobbyUI::Instance()->AdvanceTutorial();
}

void LobbyBattleUI::OnCoopButton() {
  PlaySound(Sounds::kButton);
  battleModeUI_->ShowUI(true);
}

void LobbyBattleUI::OnHistoryButton() {
  PlaySound(Sounds::kButton);
  modeUI_->ShowUI();
}

void LobbyBattleUI::OnEventUIButton() {
  PlaySound(Sounds::kButton);
  eventUI_->ShowUI();
}

void LobbyBattleUI::OnSeasonPassButton() {
  PlaySound(kPassSound);
  seasonPassUI_->SetEnableUI(true);
}

void LobbyBattleUI::OnLevelPassButton() {
  PlaySound(kPassSound);
  levelPassUI_->SetEnableUI(true);
}

void LobbyBattleUI::OnRankTierButton() {
  PlaySound(kRankSound);
  rankRedDot_->SetActive(false);
  rankTierUI_->SetEnableUI(true);
}

void LobbyBattleUI::OnRankUIButton() {
  PlaySound(kRankSound);
  rankingUI_->ShowUI();
}

void LobbyBattleUI::OnGotchaTicketButton() { LobbyUI::Instance()->OnDrawCard(); }

void LobbyBattleUI::OnCardDeckSlot(int position) {
  const CardPtr card = Me().GetMyCardDeck(Me().CurrentDeck().at(position));
  if (card == nullptr) return;
  PlaySound(kCardSound);
  CardDeckInfoUI& detail = *LobbyUI::Instance()->cardDeckInfoUI_;
  detail.SetCardDeckInfo(card, false, false);
  detail.ShowUI(true);
}

void LobbyBattleUI::OnSelectedCardDeckTeamSlot(int team) {
  if (team == Me().currentCardDeckTeamIndex_) return;
  PlaySound(Sounds::kButton);
  // The sound has already played here, so a tap during a running request is heard but sends
  // nothing. Holding is given the same flag that this line tests.
  if (isNetworkProcess_) return;
  Request(&Api::TeamChoiceApi)
      .Field("teamIndex", team)
      .Holding(isNetworkProcess_)
      .Send(this, &LobbyBattleUI::OnTeamChoice);
}

void LobbyBattleUI::OnTeamChoice(const Reply& reply) { LobbyUI::Instance()->cardManageUI_->OnTeamChoice(reply); }

void LobbyBattleUI::ChargeByAd(Stamina::Kind kind) {
  // The exchange tests and sets the lock in one step, so of two quick taps the second returns
  // before any sound or advertisement. One lock serves both kinds: a tap on the coop charge also
  // blocks the history one until EnableButton runs, a second later or at the next ShowUI.
  if (std::exchange(bDisableButton_, true)) return;
  CallLater(kChargeLockSeconds, &LobbyBattleUI::EnableButton);
  PlaySound(Sounds::kButton);
  Stamina::ChargeEmptyByAd(kind, {this, [] {}});
}

}  // namespace Vask
