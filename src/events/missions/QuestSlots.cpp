/*
 * Fills the two cells of the missions page, daily missions and achievements, and sends their
 * claims. Both hand the quest to ShowQuest, which draws the shared parts, remembers the quest's id
 * and returns its table row; the cells then set their own button and texts from that row and the
 * progress. A tap goes through Claim, which sends the remembered id, so a cell must be filled
 * before it is tapped.
 */
#include "events/missions/QuestSlots.h"

#include <utility>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/views/RewardSlotControl.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/AchieveUI.h"
#include "events/claims/Claims.h"

namespace Vask {
namespace {

// Indexed by a mission's `slotType`, so the order matters: type 1 gives TEXT_RESULT_PVP_TITLE.
constexpr std::array kTitleBySlotType{DataMgr::TEXT_ETC, DataMgr::TEXT_RESULT_PVP_TITLE,
                                      DataMgr::TEXT_RESULT_COOP_TITLE, DataMgr::TEXT_HISTORY_STAGE};

constexpr Color kUnfinishedTint{1, 1, 1, 1};
constexpr Color kClaimableTint{0, 1, 0, 1};
constexpr Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void QuestSlotControl::Bind(Binder& layout) {
  layout.Field("decoSlot_", decoSlot_);
  layout.Field("descText_", descText_);
  layout.Field("progressCntTxt_", progressCntTxt_);
  layout.Field("progressBar_", progressBar_);
  layout.Field("rewardSlotControls_", rewardSlotControls_);
  layout.Field("completedIcon_", completedIcon_);
}

const MissionEntity* QuestSlotControl::ShowQuest(const MyQuestData& quest) {
  const DataMgr& data = DataMgr::Instance();
  const MissionEntity* mission = data.GetMission(quest.questId_);
  const RewardEntity* reward = mission != nullptr ? data.GetReward(mission->rewardId) : nullptr;
  questId_ = quest.questId_;

  for (size_t i = 0; i < kSlotTypes; ++i) {
    // `cmp_equal` compares by value whatever the signs, so a type of -1 would match none of the
    // nodes.
    decoSlot_[i]->SetActive(mission != nullptr && std::cmp_equal(mission->slotType, i));
  }
  descText_->SetText(mission != nullptr ? LocalText(mission->descLocalId) : "");
  progressCntTxt_->SetText(fmt::format("{}/{}", quest.currentProgress_, quest.goalProgress_));
  progressBar_->SetValue(ShareOf(quest.currentProgress_, quest.goalProgress_));
  rewardSlotControls_->SetActive(reward != nullptr);
  if (reward != nullptr) rewardSlotControls_->SetMissionReward(*reward);
  completedIcon_->SetActive(quest.bGetReward_);
  return mission;
}

void QuestSlotControl::Claim(QuestType type) {
  PlaySound(Sounds::kButton);
  GetNode().GetInParents<AchieveUI>()->SendGetAchieve(questId_, type);
}

void DayMissionSlotControl::Bind(Binder& layout) {
  QuestSlotControl::Bind(layout);
  layout.Field("titleText_", titleText_);
  layout.Field("progressText_", progressText_);
  layout.Field("getButton_", getButton_);
  layout.Field("disableImg_", disableImg_);
  layout.Tap("OnGetButton", &DayMissionSlotControl::OnGetButton);
}

void DayMissionSlotControl::SetSlotControl(const MyQuestData& missionData) {
  const MissionEntity* mission = ShowQuest(missionData);
  // The cast turns a negative type into a huge number, so one comparison rules out both ends: -1
  // fails as 4 does.
  if (mission != nullptr && static_cast<size_t>(mission->slotType) < kTitleBySlotType.size()) {
    titleText_->SetTextId(kTitleBySlotType[mission->slotType]);
  }
  // At 3/5 the progress text shows; at 5/5 or beyond, the button does. Without a table row the
  // button stays hidden, whatever the progress.
  const bool isReached = mission != nullptr && IsGoalReached(missionData);
  getButton_->SetActive(isReached);
  progressText_->SetActive(!isReached && !missionData.bGetReward_);
  disableImg_->SetActive(missionData.bGetReward_);
}

void DayMissionSlotControl::OnGetButton() { Claim(QuestType::DailyMission); }

void AchieveSlotControl::Bind(Binder& layout) {
  QuestSlotControl::Bind(layout);
  layout.Field("collectText_", collectText_);
  layout.Field("getButton_", getButton_);
  layout.Tap("OnRewardButton", &AchieveSlotControl::OnRewardButton);
}

void AchieveSlotControl::SetSlotControl(const MyQuestData& missionData) {
  // ShowQuest stands first because `&&` may skip its right side: the other way round, a quest
  // short of its goal would not be drawn at all.
  const bool isReached = ShowQuest(missionData) != nullptr && IsGoalReached(missionData);
  collectText_->SetTextId(isReached ? DataMgr::TEXT_GET : DataMgr::TEXT_PLAYING);
  const Color openTint = isReached ? kClaimableTint : kUnfinishedTint;
  // A claimed quest at 5/5 still counts as reached, so the claimed tint is tested first and wins
  // over the claimable one.
  getButton_->SetColor(missionData.bGetReward_ ? kClaimedTint : openTint);
}

void AchieveSlotControl::OnRewardButton() { Claim(QuestType::Achievement); }

}  // namespace Vask
