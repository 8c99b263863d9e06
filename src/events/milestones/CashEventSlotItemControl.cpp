/*
 * Shows one gold milestone with its prize and claims it from the server. Claims go in order: a
 * milestone is requested once the one before it is marked claimed in the player's data. An
 * accepted reply sets that mark, refreshes the event screen and announces the mail.
 */
#include "events/milestones/CashEventSlotItemControl.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "engine/layout/Binder.h"
#include "events/EventUI.h"
#include "events/claims/PrizeControl.h"

namespace Vask {
namespace {

// Milestones count from 1 and the flags from 0, so milestone 3 is flag 2. The reference lets the
// reply handler write the flag as well.
bool& IsClaimed(int milestone) { return DataMgr::Instance().myInfo_g.bReceiveCashEvent_.at(milestone - 1); }

std::string CountOf(const RewardEntity& reward) {
  using enum RewardType;
  // A box counts as at least one: a `rewardValueEx` of 0 gives "1", and 3 gives "3".
  if (reward.rewardType == GotchaCardBox) return std::to_string(std::max(reward.rewardValueEx, 1));
  if (reward.rewardType >= normalRandomCard && reward.rewardType <= legendRandomCard) return "x1";
  return PrizeControl::CountOf(reward);
}

}  // namespace

void CashEventSlotItemControl::Bind(Binder& layout) {
  layout.Field("prize_", prize_);
  layout.Tap("OnFreeSlotButton", &CashEventSlotItemControl::OnFreeSlotButton);
}

void CashEventSlotItemControl::SetSeasonPassSlot(int slotIndex, ClaimState freePassState,
                                                 const CashEventEntity& cashEventInfo) {
  slotIndex_ = slotIndex;
  freePassState_ = freePassState;
  prize_->SetState(freePassState);
  const RewardEntity* reward = DataMgr::Instance().GetReward(cashEventInfo.RewardId);
  if (reward == nullptr) return prize_->SetEmpty();
  prize_->SetReward(*reward, CountOf(*reward));
}

void CashEventSlotItemControl::OnFreeSlotButton() {
  PlaySound(Sounds::kButton);
  if (isNetworkProcess_ || freePassState_ != ClaimState::Claimable) return;
  // Milestone 1 has no predecessor; without the test for it, IsClaimed(0) would ask for index -1.
  if (slotIndex_ > 1 && !IsClaimed(slotIndex_ - 1)) return ShowToast(DataMgr::TEXT_EVENT_FIRST_PREV_GET_REWARD);
  if (!IsClaimed(slotIndex_)) SendCashEventRewardGain(slotIndex_);
}

void CashEventSlotItemControl::SendCashEventRewardGain(int cashEventRewardID) {
  Request request(&Api::cashEventRewardGainApi);
  request.Field("cashEventRewardID", cashEventRewardID);
  HeedingRefusal(request).Holding(isNetworkProcess_).Send(this, &CashEventSlotItemControl::OnCashEventRewardGain);
}

void CashEventSlotItemControl::OnCashEventRewardGain(const Reply& reply) {
  if (!Accept(reply)) return;
  IsClaimed(slotIndex_) = true;
  GetNode().GetInParents<EventUI>()->UpdateUI();
  AnnounceRewardMail();
}

}  // namespace Vask
