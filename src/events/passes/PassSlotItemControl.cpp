/*
 * Shows one level of the pass with a royal and a free prize, and sends claims for either. States
 * and reward ids come from the PassUI above the cell, which also takes the claims; of the pass
 * itself the cell keeps just the level number. The level-up variant differs in how it writes the
 * count of a box.
 */
#include "events/passes/PassSlotItemControl.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/claims/PrizeControl.h"
#include "events/passes/PassUI.h"

namespace Vask {

void PassSlotItemControl::Bind(Binder& layout) {
  layout.Field("passLevelText_", passLevelText_);
  layout.Field("royalPrize_", royalPrize_);
  layout.Field("freePrize_", freePrize_);
  layout.Field("seasonPassGageSlot_", seasonPassGageSlot_);
  layout.Field("seasonPassGageBar_", seasonPassGageBar_);
  layout.Field("levelBadge_", levelBadge_);
  layout.Tap("OnPassSlotButton", &PassSlotItemControl::OnPassSlotButton);
  layout.Tap("OnFreeSlotButton", &PassSlotItemControl::OnFreeSlotButton);
}

void PassSlotItemControl::SetSeasonPassSlot(int slotIndex) {
  slotIndex_ = slotIndex;
  // Read off the free track, so a locked royal track does not by itself grey the badge of a
  // reached level.
  const bool isReached = Pass().StateOf(slotIndex_, PassTrack::Free) != ClaimState::Locked;
  passLevelText_->SetText(std::to_string(slotIndex_));
  levelBadge_->SetGrey(!isReached);
  seasonPassGageSlot_->SetActive(slotIndex_ > 1);
  seasonPassGageBar_->SetActive(isReached);
  ShowTrack(*royalPrize_, PassTrack::Royal);
  ShowTrack(*freePrize_, PassTrack::Free);
}

void PassSlotItemControl::ShowTrack(PrizeControl& prize, PassTrack track) {
  prize.SetState(Pass().StateOf(slotIndex_, track));
  const RewardEntity* reward = DataMgr::Instance().GetReward(Pass().RewardIdOf(slotIndex_, track));
  // An id that the reward table lacks gives an empty prize, so CountOf can take its reward by
  // reference.
  if (reward == nullptr) return prize.SetEmpty();
  prize.SetReward(*reward, CountOf(*reward));
}

std::string PassSlotItemControl::CountOf(const RewardEntity& reward) const { return PrizeControl::CountOf(reward); }

void PassSlotItemControl::OnPassSlotButton() { Claim(PassTrack::Royal); }
void PassSlotItemControl::OnFreeSlotButton() { Claim(PassTrack::Free); }

void PassSlotItemControl::Claim(PassTrack track) {
  PlaySound(Sounds::kButton);
  Pass().SendRewardGain(slotIndex_, track);
}

// The result is dereferenced at once, so the cell must sit below a PassUI before it is filled or
// tapped.
PassUI& PassSlotItemControl::Pass() const { return *GetNode().GetInParents<PassUI>(); }

std::string LevelUpPassSlotItemControl::CountOf(const RewardEntity& reward) const {
  if (reward.rewardType != RewardType::GotchaCardBox) return PassSlotItemControl::CountOf(reward);
  // A box counts as at least one: a `rewardValueEx` of 0 gives "x1", and 3 gives "x3".
  return "x" + std::to_string(std::max(reward.rewardValueEx, 1));
}

}  // namespace Vask
