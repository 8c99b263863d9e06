/*
 * Runs the campaign screen, where a difficulty and an act choose the stages in the list and a
 * chosen stage starts a battle through LobbyUI. ShowUI derives the opening selection from the
 * player's progress, then draws markers, list and stamina. The difficulty lives in DataMgr and the
 * act in this object; StageIdAt joins both with a list position. One flag holds back repeated
 * starts, another repeated charges.
 */
#include "lobby/history/StageHistoryUI.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/services/AppLovinMgr.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

constexpr Color kLightLabel = Color::FromBytes(223, 206, 179);
constexpr Color kDarkLabel = Color::FromBytes(111, 76, 45);

// An unselected marker gets alpha 0, which hides it without switching its node off.
Color MarkerColor(bool selected) { return Color::FromBytes(248, 116, 0, selected ? 255 : 0); }

}  // namespace

void StageHistoryUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("yearText_", yearText_);
  layout.Field("actText_", actText_);
  layout.Field("actTabImgs_", actTabImgs_);
  layout.Field("difficultySelectedImg_", difficultySelectedImg_);
  layout.Field("staminaText_", staminaText_);
  layout.Field("adChargeText_", adChargeText_);
  layout.Field("cashChargeText_", cashChargeText_);
  layout.Field("scrollList_", scrollList_);
  layout.Tap("OnActTabButton", &StageHistoryUI::OnActTabButton);
  layout.Tap("OnChangeDifficulty", &StageHistoryUI::OnChangeDifficulty);
  layout.Tap("OnMapButton", &StageHistoryUI::OnMapButton);
  layout.Tap("OnYearDownButton", &StageHistoryUI::OnMapButton);
  layout.Tap("OnYearUpButton", &StageHistoryUI::OnMapButton);
  layout.Tap("OnChargeStamina", &StageHistoryUI::OnChargeStamina);
}

void StageHistoryUI::ShowUI() {
  SetOpen(true);
  // Both locks open on each showing, so a start or charge left unanswered can't block the reopened
  // screen.
  bDisableButton_ = false;
  isNetworkProcess_ = false;
  for (int act = 0; act < DataMgr::MAX_ACT_INDEX; ++act) {
    yearText_[act]->SetText(std::to_string(DataMgr::Start_Year + act) + LocalText(DataMgr::TEXT_YEAR_HISTORY));
  }
  adChargeText_->SetText(LocalText(DataMgr::TEXT_STAMINA_AD_CHARGE) + " +1");
  GoToHighestClearedStage();
  ShowSelection();
  UpdateStamina();
}

void StageHistoryUI::GoToHighestClearedStage() {
  DataMgr& data = DataMgr::Instance();
  const int highStage = std::max(0, std::ranges::max(data.myInfo_g.myStageHistoryHighStageIndex_));
  // Stage ids count from 1, hence the -1: with 125 stages to a difficulty, stage 125 gives 124 /
  // 125 = 0 and stage 126 gives 1. Without progress -1 / 125 truncates to 0, the first difficulty.
  data.stageHistoryDifficulty_g = std::min((highStage - 1) / kStagesPerDifficulty, DataMgr::MAX_HISTORY_DIFFICULTY - 1);
  // If the table has no such stage, the act chosen earlier stays. ActIndex counts from 1,
  // actIndex_ from 0.
  if (const StageStoryEntity* stage = data.GetStageStory(highStage)) actIndex_ = stage->ActIndex - 1;
}

void StageHistoryUI::ShowSelection() {
  for (int difficulty = 0; difficulty < DataMgr::MAX_HISTORY_DIFFICULTY; ++difficulty) {
    const bool selected = difficulty == DataMgr::Instance().stageHistoryDifficulty_g;
    difficultySelectedImg_[difficulty]->SetColor(MarkerColor(selected));
  }
  for (int act = 0; act < DataMgr::MAX_ACT_INDEX; ++act) {
    actTabImgs_[act]->SetColor(MarkerColor(act == actIndex_));
    actText_[act]->SetColor(act == actIndex_ ? kDarkLabel : kLightLabel);
  }
  scrollList_->Refill(kStagesPerAct);
}

// Difficulty 1, act 2 and position 3, all counted from 0, give 1 * 125 + 2 * 25 + 3 + 1 = 179.
int StageHistoryUI::StageIdAt(int position) const {
  return DataMgr::Instance().stageHistoryDifficulty_g * kStagesPerDifficulty + actIndex_ * kStagesPerAct + position + 1;
}

void StageHistoryUI::OnActTabButton(int actIndex) {
  // The exchange stores the new act and yields the old one, so a tap on the act already shown
  // makes no sound and leaves the list alone.
  if (std::exchange(actIndex_, actIndex) == actIndex) return;
  PlaySound(Sounds::kButton);
  ShowSelection();
}

void StageHistoryUI::OnChangeDifficulty(int index) {
  if (std::exchange(DataMgr::Instance().stageHistoryDifficulty_g, index) == index) return;
  PlaySound(Sounds::kButton);
  ShowSelection();
}

void StageHistoryUI::OnMapButton() {
  PlaySound(Sounds::kButton);
  ShowToast(DataMgr::TEXT_READY_TO_UPDATE);
}

void StageHistoryUI::OnStageSelected(const StageStoryEntity& stageInfo) {
  // The flag stays set until UnlockStart or the next ShowUI, so a second tap can't send a second
  // start.
  if (std::exchange(bDisableButton_, true)) return;
  PlaySound(Sounds::kMarch);
  // Only the address is kept, so the entity has to outlive this call.
  DataMgr::Instance().stageHistoryInfo_g = &stageInfo;
  LobbyUI::Instance()->SendHistoryStart(DataMgr::Instance().stageHistoryDifficulty_g, stageInfo.Id, 0);
}

void StageHistoryUI::UpdateStamina() {
  cashChargeText_->SetText(
      fmt::format("{} {}(Full)", DataMgr::DefalutChargeStaminaCost, LocalText(DataMgr::TEXT_STAMINA_CASH_CHARGE)));
  // With nothing left the text becomes a countdown, written at once and then renewed by
  // OnFixedStep. Otherwise the count stands still and the timer isn't stepped.
  bUpdateTime_ = Stamina::Left(Stamina::Kind::History) <= 0;
  timer_.Reset();
  if (bUpdateTime_) {
    UpdateTime();
  } else {
    staminaText_->SetText(Stamina::CountText(Stamina::Kind::History));
  }
  scrollList_->Refresh();  // the cells show whether an entry costs stamina or gold
}

void StageHistoryUI::UpdateTime() { staminaText_->SetText(Stamina::RefillCountdownText()); }

void StageHistoryUI::OnFixedStep() {
  if (bUpdateTime_ && timer_.Step()) UpdateTime();
}

void StageHistoryUI::OnChargeStamina(int type) {
  PlaySound(Sounds::kButton);
  if (Stamina::Left(Stamina::Kind::History) >= Stamina::HistoryMax()) return ShowToast(DataMgr::TEXT_ALREADY_FULL);
  if (isNetworkProcess_) return;
  if (type == static_cast<int>(Stamina::Payment::Gold)) {
    SendChargeStamina(Stamina::Payment::Gold);
  } else if (Stamina::HasAdChargesLeft(Stamina::Kind::History)) {
    // The advertisement's charge is sent only from this callback, while a gold charge is sent
    // straight away.
    WatchAd({this, [this] { SendChargeStamina(Stamina::Payment::Ad); }});
  } else {
    ShowToast(DataMgr::TEXT_NO_MORE_COOP_AD_CHARGE);
  }
}

void StageHistoryUI::SendChargeStamina(Stamina::Payment payment) {
  Stamina::SendCharge(payment, Stamina::Kind::History, {this, &StageHistoryUI::OnCharged}, &isNetworkProcess_);
}

void StageHistoryUI::OnCharged() {
  UpdateStamina();
  ShowToast(DataMgr::TEXT_COMPLETED_CHARGE_STAMINA);
}

}  // namespace Vask
