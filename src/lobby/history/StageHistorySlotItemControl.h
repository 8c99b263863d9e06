#pragma once

#include "core/Prelude.h"
#include "engine/controls/RecyclingList.h"

struct StageStoryEntity;

namespace Vask {

class BattleCardSlotControl;
class RewardSlotControl;

/// One stage in the campaign's list: who leads the enemy, the reward, and what entering costs.
class StageHistorySlotItemControl : public Component, public ListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int idx) override;
  void OnSlotButton();

 private:
  void ShowEntry(bool cleared);
  void ShowReward();

  Ref<BattleCardSlotControl> cardDeckControl_;
  Ref<RewardSlotControl> rewardSlot_;
  Ref<Text> nameText_;
  Ref<Text> descText_;
  Ref<Text> ticketCntText_;
  Ref<Node> rewardCompleted_;
  Ref<Node> lockImg_;
  Ref<Node> entry_;
  Ref<Node> ticketImg_;
  Ref<Node> goldEnterImg_;

  const StageStoryEntity* stageInfo_ = nullptr;
  bool bActivate_ = false;
};

}  // namespace Vask
