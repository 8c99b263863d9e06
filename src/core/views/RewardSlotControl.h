#pragma once

#include "core/Prelude.h"

struct RewardEntity;

namespace Vask {

/// The picture of a reward where a cell is too small for a card: a general's face, else the reward's icon.
std::string RewardIcon(const RewardEntity& reward);
/// How many a reward gives: of a card or a box, its second value, at least one.
int RewardCount(const RewardEntity& reward);

/// One reward: its icon or card, and how many. A cell can be drawn again with another. Layout: Core/RewardSlot.
class RewardSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

  void SetReward(const RewardEntity& reward, std::string_view count);
  /// With its own count.
  void SetMissionReward(const RewardEntity& reward);
  /// The same, but a card box always counts as one.
  void SetTierReward(const RewardEntity& reward);

 private:
  void ShowPicture(const RewardEntity& reward);

  Ref<Image> icon_;
  Ref<Node> card_;
  Ref<Image> cardBack_;
  Ref<Image> cardIcon_;
  Ref<Image> layoutImg_;
  Ref<Text> cntText_;
};

}  // namespace Vask
