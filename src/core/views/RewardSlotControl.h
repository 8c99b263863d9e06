#pragma once

#include <string_view>

#include "core/Prelude.h"

struct RewardEntity;

namespace Vask {

/// One reward: its icon or card, and how many. A cell can be drawn again with another. Layout: Core/RewardSlot.
class RewardSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

  void SetMissionReward(const RewardEntity& reward);
  /// The same, but a card box always counts as one.
  void SetTierReward(const RewardEntity& reward);

 private:
  void ShowIcon(std::string_view picture);
  void ShowCard(int grade, std::string_view face);
  void ShowPicture(const RewardEntity& reward);

  Ref<Image> icon_;
  Ref<Node> card_;
  Ref<Image> cardBack_;
  Ref<Image> cardIcon_;
  Ref<Image> layoutImg_;
  Ref<Text> cntText_;
};

}  // namespace Vask
