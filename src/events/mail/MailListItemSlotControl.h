#pragma once

#include "core/Prelude.h"
#include "core/records/MailData.h"
#include "engine/controls/RecyclingList.h"

namespace Vask {

class RewardSlotControl;

/// A mail in the box: its text, the time it has left and its first reward.
class MailListItemSlotControl : public Component, public ListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int index) override;

  void OnGetButton();

 private:
  Ref<Text> titleText_;
  Ref<Text> stateText_;
  Ref<RewardSlotControl> rewardSlot_;

  MailData mailData_;
};

}  // namespace Vask
