/*
 * Draws the attendance board from the profile's attendance count and the attendance table. ShowUI
 * opens the screen, sets the countdown and gives each slot its day, counted from 1; the slot then
 * finds that day's row and, through it, the reward. The count is read anew on each call, so a
 * later change shows once ShowUI runs again.
 */
#include "events/AttendanceUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/views/RewardSlotControl.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

// Clamped so that a count beyond the board cannot turn the countdown negative.
int DaysAttended() { return std::clamp(DataMgr::Instance().myInfo_g.attendanceCnt_, 0, DataMgr::MAX_ATTENDANCE); }

}  // namespace

void AttendanceListSlotControl::Bind(Binder& layout) {
  layout.Field("dayText_", dayText_);
  layout.Field("compltedIcon_", compltedIcon_);
  layout.Field("rewardSlot_", rewardSlot_);
  layout.Tap("OnGetButton", &AttendanceListSlotControl::OnGetButton);
}

void AttendanceListSlotControl::SetSlot(int day) {
  const DataMgr& data = DataMgr::Instance();
  const AttendanceEntity* row = data.GetAttendance(day);
  const RewardEntity* reward = row != nullptr ? data.GetReward(row->RewardId) : nullptr;
  dayText_->SetText(std::to_string(day) + LocalText(DataMgr::TEXT_DAY));
  // With no row or no reward for the day, the slot's reward picture stays as it was.
  if (reward != nullptr) rewardSlot_->SetMissionReward(*reward);
  compltedIcon_->SetActive(day <= DaysAttended());
}

void AttendanceListSlotControl::OnGetButton() { PlaySound(Sounds::kButton); }

void AttendanceUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("ddayText_", ddayText_);
  layout.Field("attendanceSlotControl_", attendanceSlotControl_);
}

void AttendanceUI::ShowUI() {
  SetOpen(true);
  ddayText_->SetText(fmt::format("D-{:02}", DataMgr::MAX_ATTENDANCE - DaysAttended()));
  for (int day = 1; day <= DataMgr::MAX_ATTENDANCE; ++day) attendanceSlotControl_[day - 1]->SetSlot(day);
}

}  // namespace Vask
