#pragma once

#include <vector>

#include "core/Prelude.h"

struct PvpTierRewardEntity;

namespace Vask {

class RewardSlotControl;

/// One step of the tier ladder. Its lock and gauge follow the player's present points, and its claim mark their best.
/// Layout: Events/RankTierCell.
class RankTierSlotUI : public Component {
 public:
  void Bind(Binder& layout) override;

  /// `stepIndex` counts within the tier. Without a row the cell is blank.
  void SetRankTierSlot(const PvpTierRewardEntity* row, int stepIndex);
  void OnSlotButton();

  /// Whether the step has been reached, now or before, and not yet claimed.
  static bool IsGetReady(const PvpTierRewardEntity& step);

 private:
  void ShowTier(bool isFirstStep);
  void ShowProgress(bool isFirstStep);
  void ShowRewards();

  Ref<Node> step_;
  Ref<Node> tier_;
  Ref<Image> tierImg_;
  Ref<Text> tierNameText_;
  Ref<Text> tierNeedPointText_;
  Ref<Node> checkIcon_;
  Ref<Node> getIcon_;
  Ref<Node> disableImg_;
  Ref<Image> lockImg_;
  Ref<Node> gage_;  ///< leads up to the next step
  Ref<Image> gageBarImg_;
  std::vector<Ref<RewardSlotControl>> rewardSlotControls_;

  const PvpTierRewardEntity* tierInfo_ = nullptr;
};

}  // namespace Vask
