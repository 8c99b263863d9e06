#pragma once

#include <array>

#include "core/tables/GameConstants.h"
#include "lobby/ClosableScreen.h"

namespace Vask {

class RewardSlotControl;

/// One day of the attendance board.
class AttendanceListSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;
  void SetSlot(int day);
  /// Only sounds: the server mails a day's reward by itself.
  void OnGetButton();

 private:
  Ref<Text> dayText_;
  Ref<Node> compltedIcon_;
  Ref<RewardSlotControl> rewardSlot_;
};

/// The attendance board: every day's reward, and which days the player has attended.
class AttendanceUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();

 private:
  Ref<Text> ddayText_;
  std::array<Ref<AttendanceListSlotControl>, GameConstants::MAX_ATTENDANCE> attendanceSlotControl_;
};

}  // namespace Vask
