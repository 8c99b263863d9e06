#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "events/claims/Claims.h"

struct RewardEntity;

namespace Vask {

class RewardSlotControl;

/// A reward of a pass or a milestone, marked as claimable, claimed or locked. Layout: Events/Prize.
class PrizeControl : public Component {
 public:
  void Bind(Binder& layout) override;

  void SetReward(const RewardEntity& reward, std::string_view count);
  void SetEmpty();
  void SetState(ClaimState state);

  /// "x1,500" for an amount, and "x1" for a general or a box.
  static std::string CountOf(const RewardEntity& reward);

 private:
  Ref<RewardSlotControl> rewardSlot_;
  Ref<Node> getIcon_;
  Ref<Node> lockIcon_;
  Ref<Node> checkIcon_;
};

}  // namespace Vask
