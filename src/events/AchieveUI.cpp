/*
 * Fills the missions page from the quests in DataMgr and sends claims for their rewards. Any
 * reported progress rebuilds the daily slots and displayAchieveQuestList_, the filtered and sorted
 * copy from which the achievement cells are filled. A claim goes from SendGetAchieve to
 * OnGetAchieve, which marks DataMgr's own record and has the page redrawn.
 */
#include "events/AchieveUI.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "engine/base/Log.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/claims/Claims.h"
#include "events/missions/QuestSlots.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

constexpr int kMissionNotOpen = 2;

// Gives the record held by DataMgr, so changes made through it last, or null when there is no such
// quest.
MyQuestData* FindQuest(int id, QuestType type) {
  DataMgr& data = DataMgr::Instance();
  return type == QuestType::DailyMission ? data.GetMyDayQuest(id) : data.GetMyAchieve(id);
}

bool IsClaimable(const MyQuestData& quest) { return !quest.bGetReward_ && IsGoalReached(quest); }

/// A claimed step makes way for the next of its chain.
bool IsSuperseded(const MyQuestData& quest) {
  // The last step of a chain has no next mission, so it stays listed after its claim, as does a
  // quest without questInfo_.
  return quest.bGetReward_ && quest.questInfo_ && quest.questInfo_->nextMissionId > 0;
}

}  // namespace

void AchieveUI::Bind(Binder& layout) {
  layout.Field("remainText_", remainText_);
  layout.Field("missionList_", missionList_);
  layout.Field("noDayMissions_", noDayMissions_);
  layout.Field("dayMissionSlots_", dayMissionSlots_);
  layout.Field("achieveSlots_", achieveSlots_);
  layout.Field("claimableNotice_", claimableNotice_);
}

void AchieveUI::OnCreate() {
  achieveSlots_->SetFiller({this, &AchieveUI::FillAchieveSlot});
  DataMgr::Instance().missionProgressChanged_.Subscribe(this, &AchieveUI::OnProgress);
}

void AchieveUI::OnFixedStep() {
  if (timer_.Step()) UpdateRemainTime();
}

void AchieveUI::ShowUI(bool) {
  missionList_->SetActive(true);
  UpdateRemainTime();
  OnProgress();
}

void AchieveUI::OnProgress() {
  // The tab mark set by this first call still rests on the old achievement list; the second call
  // rebuilds that list and sets the mark again.
  ResetDayQuestList();
  ResetAchieveList();
}

void AchieveUI::UpdateRemainTime() {
  remainText_->SetText(LocalText(DataMgr::TEXT_ATTENDANCE_REMAIN_TIME) + " " +
                       FormatClock(LobbyUI::Instance()->dayChangeRemainTime_));
}

void AchieveUI::ResetDayQuestList() {
  const std::vector<MyQuestData>& quests = DataMgr::Instance().myAchieve_g.myDayQuestList_;
  noDayMissions_->SetActive(quests.empty());
  // Visits every slot, so that leftovers are hidden: with 2 quests, slots 0 and 1 are filled and
  // the rest switched off. Quests beyond the number of slots are not shown.
  for (size_t i = 0; i < dayMissionSlots_.size(); ++i) {
    dayMissionSlots_[i]->SetActive(i < quests.size());
    if (i < quests.size()) dayMissionSlots_[i]->SetSlotControl(quests[i]);
  }
  UpdateTabMark();
}

void AchieveUI::ResetAchieveList() {
  // Must be a reference to the member, because IsHaveAchieve below searches that same list while
  // it is being filled.
  std::vector<MyQuestData>& shown = displayAchieveQuestList_;
  shown.clear();
  for (MyQuestData& quest : DataMgr::Instance().myAchieve_g.myAchieveQuestList_) {
    // Written through the reference into DataMgr's record, and before the copy is made, so that
    // both carry the flag.
    if (IsGoalReached(quest)) quest.bComplted_ = true;
    // The first open quest of each condition type wins. If step 1 is claimed and leads on to step
    // 2, and steps 2 and 3 count the same thing, 1 is superseded, 2 is listed and 3 is left out.
    if (!IsSuperseded(quest) && !IsHaveAchieve(quest.questConditionType_)) shown.push_back(quest);
  }
  // Highest progress first; being stable, the sort keeps quests of equal progress in DataMgr's
  // order.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const MyQuestData& a, const MyQuestData& b) { return a.currentProgress_ > b.currentProgress_; });
  // Comes after the sort, as the cells look up their quest by its index in this list.
  achieveSlots_->SetCount(static_cast<int>(shown.size()));
  UpdateTabMark();
}

void AchieveUI::UpdateTabMark() {
  const std::vector<MyQuestData>& today = DataMgr::Instance().myAchieve_g.myDayQuestList_;
  // Achievements count only if they are listed, whereas daily quests count even without a slot.
  claimableNotice_->SetActive(
      std::any_of(today.begin(), today.end(), IsClaimable) ||
      std::any_of(displayAchieveQuestList_.begin(), displayAchieveQuestList_.end(), IsClaimable));
}

bool AchieveUI::IsHaveAchieve(MissionType categoryType) const {
  return std::any_of(displayAchieveQuestList_.begin(), displayAchieveQuestList_.end(),
                     [=](const MyQuestData& quest) { return quest.questConditionType_ == categoryType; });
}

void AchieveUI::FillAchieveSlot(Node& cell, int index) {
  // An index past the end of the list throws instead of reading beyond it.
  cell.Get<AchieveSlotControl>()->SetSlotControl(displayAchieveQuestList_.at(index));
}

void AchieveUI::SetScrollPosition(float yPos) {
  Log::Debug("SetScrollPosition");
  achieveSlots_->SetOffset(yPos);
}

void AchieveUI::SendGetAchieve(int achievementID, QuestType achievementType) {
  const MyQuestData* quest = FindQuest(achievementID, achievementType);
  // The first request for a quest creates its entry as false. References into a std::map survive
  // later insertions, so this one stays good for Holding while other quests are being claimed. The
  // type is part of the key because a daily quest and an achievement may share an id.
  bool& busy = isNetworkProcess_[{achievementType, achievementID}];
  // The null test must come before the two that read the quest.
  if (busy || quest == nullptr || quest->bGetReward_ || !IsGoalReached(*quest)) return;

  Request request(&Api::achievementRewardGainApi);
  request.Field("achievementID", achievementID).Field("achievementType", static_cast<int>(achievementType));
  if (achievementType == QuestType::DailyMission) request.Handling({kMissionNotOpen});
  // Sends the id and type along, not the pointer, so that OnGetAchieve can look the quest up
  // afresh when the reply comes.
  request.Holding(busy).Send(this, &AchieveUI::OnGetAchieve, achievementID, achievementType);
}

void AchieveUI::OnGetAchieve(const Reply& reply, int achievementID, QuestType achievementType) {
  // A failed claim leaves the record untouched, so the quest can still be claimed later.
  if (!reply.Ok()) return ShowToast(DataMgr::TEXT_MISSION_ERROR);

  DataMgr& data = DataMgr::Instance();
  // The quest may be gone by now; the rest, including the reward notice, goes ahead without it.
  if (MyQuestData* quest = FindQuest(achievementID, achievementType)) quest->bComplted_ = quest->bGetReward_ = true;
  if (achievementType == QuestType::DailyMission) {
    data.UpdateMissionProgress(MissionType::DayMissionClearCnt, 1);  // which also redraws and saves
  } else {
    // Lets the next step of the chain take the place of the one just claimed.
    ResetAchieveList();
    data.SaveAchieve();
  }
  AnnounceRewardMail();
}

}  // namespace Vask
