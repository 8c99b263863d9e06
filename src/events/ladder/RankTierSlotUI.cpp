/*
 * Draws one step of the tier ladder and passes a tap on it to the screen above. The list reuses
 * cells, so SetRankTierSlot replaces the row and redraws every part from it and the profile.
 * Whether a step is open or claimable rests on the highest points reached, while the bar follows
 * the current ones.
 */
#include "events/ladder/RankTierSlotUI.h"

#include "core/DataMgr.h"
#include "core/views/RewardSlotControl.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/RankTierUI.h"
#include "events/claims/Claims.h"

namespace Vask {
namespace {

const MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

}  // namespace

void RankTierSlotUI::Bind(Binder& layout) {
  layout.Field("step_", step_);
  layout.Field("tier_", tier_);
  layout.Field("tierImg_", tierImg_);
  layout.Field("tierNameText_", tierNameText_);
  layout.Field("tierNeedPointText_", tierNeedPointText_);
  layout.Field("checkIcon_", checkIcon_);
  layout.Field("getIcon_", getIcon_);
  layout.Field("disableImg_", disableImg_);
  layout.Field("lockImg_", lockImg_);
  layout.Field("gage_", gage_);
  layout.Field("gageBarImg_", gageBarImg_);
  layout.Field("rewardSlotControls_", rewardSlotControls_);
  layout.Tap("OnSlotButton", &RankTierSlotUI::OnSlotButton);
}

bool RankTierSlotUI::IsGetReady(const PvpTierRewardEntity& step) {
  // One number records the claims, the points of the last step claimed, so it covers all lower
  // steps too. With a high of 1200 and 1000 claimed, the step at 1100 is ready, but those at 1000
  // and 1300 are not.
  return Me().pvpRankTierHighPoint_ >= step.tierNeedPoint && Me().pvpRankTierRecievedReward_ < step.tierNeedPoint;
}

void RankTierSlotUI::SetRankTierSlot(const PvpTierRewardEntity* row, int stepIndex) {
  // Set before the Show methods, which read it, and kept for later taps. Null marks an empty cell.
  tierInfo_ = row;
  step_->SetActive(row != nullptr);
  if (row == nullptr) return;
  tierNeedPointText_->SetText(std::to_string(row->tierNeedPoint));
  ShowTier(stepIndex == 0);
  ShowProgress(stepIndex == 0);
  ShowRewards();
}

void RankTierSlotUI::ShowTier(bool isFirstStep) {
  tier_->SetActive(isFirstStep);
  // Set on every step, though visible only on a tier's first.
  tierImg_->SetPicture("Tier/" + std::to_string(tierInfo_->tier));
  tierNameText_->SetTextId(DataMgr::TEXT_PVP_TIER_1 + tierInfo_->tier);
}

void RankTierSlotUI::ShowProgress(bool isFirstStep) {
  const PvpTierRewardEntity* next = DataMgr::Instance().GetPvpTierReward(tierInfo_->id + 1);
  const int64_t need = tierInfo_->tierNeedPoint;
  const int64_t beyond = Me().pvpRankTierPoint_ - need;
  const bool isOwnTier = Me().pvpRankTier_ == tierInfo_->tier;
  // Having passed a step takes both the tier and more points than it needs; meeting the points
  // exactly counts only within the step's own tier.
  const bool isPassed = Me().pvpRankTier_ >= tierInfo_->tier && beyond > 0;
  const bool isReached = isPassed || (isOwnTier && beyond == 0);
  // A step once reached stays open, even when the points have since fallen below it.
  const bool isOpen = isReached || (isOwnTier && isFirstStep) || Me().pvpRankTierHighPoint_ >= need;

  disableImg_->SetActive(!isOpen);
  lockImg_->SetPicture(isOpen ? "Icon/Unlock" : "Icon/Lock");
  gage_->SetActive(next != nullptr);
  // In the player's own tier the bar shows the way to the next step: from 1000 to 1400, 1100
  // points give 0.25. A passed step of a lower tier is full.
  const float fill = isOwnTier && next != nullptr ? ShareOf(beyond, next->tierNeedPoint - need) : 1;
  gageBarImg_->SetFill(isPassed ? fill : 0);

  const bool isGetReady = IsGetReady(*tierInfo_);
  getIcon_->SetActive(isGetReady);
  checkIcon_->SetActive(!isGetReady && (isReached || Me().pvpRankTierHighPoint_ >= need));
}

void RankTierSlotUI::ShowRewards() {
  const std::vector<int>& ids = tierInfo_->TierReward1;
  for (size_t i = 0; i < rewardSlotControls_.size(); ++i) {
    const RewardEntity* reward = i < ids.size() ? DataMgr::Instance().GetReward(ids[i]) : nullptr;
    // Spare controls are hidden, so a reused cell does not show rewards of its previous step.
    rewardSlotControls_[i]->SetActive(reward != nullptr);
    if (reward != nullptr) rewardSlotControls_[i]->SetTierReward(*reward);
  }
}

void RankTierSlotUI::OnSlotButton() {
  // Checked again at the tap, so locked, claimed and empty cells send nothing.
  if (tierInfo_ == nullptr || !IsGetReady(*tierInfo_)) return;
  // Finds the screen through the node's parents, so the cell has to sit beneath a RankTierUI.
  GetNode().GetInParents<RankTierUI>()->SendPvpRankTierRewardGain(tierInfo_->tierNeedPoint);
}

}  // namespace Vask
