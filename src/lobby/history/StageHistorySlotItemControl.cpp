/*
 * Shows one history stage in the list, with its lock, entry cost and reward, and passes a tap on
 * to the history screen. ScrollCellIndex gets the stage id for its row from that screen and
 * compares it with the player's progress on the chosen difficulty. The result decides the text
 * colour, the entry area and whether a tap may select the stage.
 */
#include "lobby/history/StageHistorySlotItemControl.h"

#include "core/DataMgr.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/RewardSlotControl.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"
#include "lobby/history/StageHistoryUI.h"

namespace Vask {
namespace {

constexpr Color kLockedText{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void StageHistorySlotItemControl::Bind(Binder& layout) {
  layout.Field("cardDeckControl_", cardDeckControl_);
  layout.Field("rewardSlot_", rewardSlot_);
  layout.Field("nameText_", nameText_);
  layout.Field("descText_", descText_);
  layout.Field("ticketCntText_", ticketCntText_);
  layout.Field("rewardCompleted_", rewardCompleted_);
  layout.Field("lockImg_", lockImg_);
  layout.Field("entry_", entry_);
  layout.Field("ticketImg_", ticketImg_);
  layout.Field("goldEnterImg_", goldEnterImg_);
  layout.Tap("OnSlotButton", &StageHistorySlotItemControl::OnSlotButton);
}

void StageHistorySlotItemControl::ScrollCellIndex(int idx) {
  const DataMgr& data = DataMgr::Instance();
  stageInfo_ = data.GetStageStory(LobbyUI::Instance()->stageHistoryUI_->StageIdAt(idx));
  // A row without a stage stops here, and the empty stageInfo_ makes OnSlotButton ignore its taps.
  if (stageInfo_ == nullptr) return;

  const int highStage = data.myInfo_g.myStageHistoryHighStageIndex_.at(data.stageHistoryDifficulty_g);
  // A stage is open once the one before it is cleared. With a highest cleared stage of 3, stages 1
  // to 3 are cleared, stage 4 is open and stage 5 is locked. ShowEntry and OnSlotButton read this
  // flag, so it has to be set first.
  bActivate_ = stageInfo_->Id - 1 <= highStage;
  nameText_->SetText(fmt::format("Stage {} {}", idx + 1, LocalText(stageInfo_->NameLocalId)));
  descText_->SetTextId(stageInfo_->DescLocalId);
  for (Text* text : {nameText_.Get(), descText_.Get()}) text->SetColor(bActivate_ ? kBlack : kLockedText);
  ShowEntry(stageInfo_->Id <= highStage);
  cardDeckControl_->SetCardDeckInfo(data.GetGeneral(stageInfo_->LeadGeneralId));
  ShowReward();
}

void StageHistorySlotItemControl::ShowEntry(bool cleared) {
  // Gold is asked for when the stage is not cleared yet and no history stamina is left. A cleared
  // stage keeps the ticket image with a cost of 0, whatever stamina is left.
  const bool costsGold = !cleared && Stamina::Left(Stamina::Kind::History) <= 0;
  lockImg_->SetActive(!bActivate_);
  entry_->SetActive(bActivate_);
  rewardCompleted_->SetActive(cleared);
  ticketImg_->SetActive(!costsGold);
  goldEnterImg_->SetActive(costsGold);
  ticketCntText_->SetText(cleared ? "0" : "-1");
}

void StageHistorySlotItemControl::ShowReward() {
  const DataMgr& data = DataMgr::Instance();
  const auto difficulty = static_cast<size_t>(data.stageHistoryDifficulty_g);
  const std::vector<int>& rewardIds = stageInfo_->RewardId;
  // RewardId holds one reward per difficulty. If the list is too short for the chosen one, or the
  // reward is unknown, the slot is hidden instead of keeping the reward of an earlier row.
  const RewardEntity* reward = difficulty < rewardIds.size() ? data.GetReward(rewardIds[difficulty]) : nullptr;
  rewardSlot_->SetActive(reward != nullptr);
  if (reward != nullptr) rewardSlot_->SetMissionReward(*reward);
}

void StageHistorySlotItemControl::OnSlotButton() {
  if (stageInfo_ == nullptr) return;
  // A locked stage explains that the previous one must be cleared first and never reaches the
  // history screen.
  if (!bActivate_) return ShowToast(DataMgr::TEXT_NEED_CLEAR_PREV_STAGE);
  LobbyUI::Instance()->stageHistoryUI_->OnStageSelected(*stageInfo_);
}

}  // namespace Vask
