/*
 * Draws one prize and its claim mark; the reward and the state are set separately, so a caller has
 * to set both.
 */
#include "events/claims/PrizeControl.h"

#include "core/tables/RewardRows.h"
#include "core/util/TextFormat.h"
#include "core/views/RewardSlotControl.h"
#include "engine/layout/Binder.h"

namespace Vask {

void PrizeControl::Bind(Binder& layout) {
  layout.Field("rewardSlot_", rewardSlot_);
  layout.Field("getIcon_", getIcon_);
  layout.Field("lockIcon_", lockIcon_);
  layout.Field("checkIcon_", checkIcon_);
}

void PrizeControl::SetReward(const RewardEntity& reward, std::string_view count) {
  rewardSlot_->SetActive(true);
  rewardSlot_->SetReward(reward, count);
}

void PrizeControl::SetEmpty() { rewardSlot_->SetActive(false); }

// Exactly one icon is on for each state, so a reused control keeps no old mark.
void PrizeControl::SetState(ClaimState state) {
  getIcon_->SetActive(state == ClaimState::Claimable);
  checkIcon_->SetActive(state == ClaimState::Claimed);
  lockIcon_->SetActive(state == ClaimState::Locked);
}

std::string PrizeControl::CountOf(const RewardEntity& reward) {
  // For these types the value names an item, so a card with value 205 counts as x1, while an
  // amount of 1500 gives x1,500.
  const bool valueIsAnId = reward.rewardType == RewardType::Card || reward.rewardType == RewardType::GotchaCardBox;
  return "x" + FormatAmount(valueIsAnId ? 1 : reward.rewardValue);
}

}  // namespace Vask
