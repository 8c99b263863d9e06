/*
 * Brings the quest lists in DataMgr, which all these functions share, into line with the server's
 * flags. SyncQuests loads the saved lists, or builds the achievements from the mission table when
 * there are none, applies the achievement flags, and then either rebuilds the daily missions or
 * updates their flags.
 */
#include "title/account/QuestSync.h"

#include "core/DataMgr.h"
#include "core/net/JsonObject.h"

namespace Vask {
namespace {

void RebuildAchievements(DataMgr& data) {
  std::vector<MyQuestData>& achievements = data.myAchieve_g.myAchieveQuestList_;
  achievements.clear();
  for (const MissionEntity& mission : data.g_missionExcel) {
    if (mission.category == MissionCategory::Achieve) achievements.push_back(MyQuestData::Of(mission));
  }
}

void CopyFlags(const QuestFlags& flags, MyQuestData& quest) {
  quest.bComplted_ = flags.done;
  quest.bGetReward_ = flags.claimed;
}

void ApplyFlags(const std::vector<QuestFlags>& quests, QuestFlags::Kind kind, MyQuestData* (DataMgr::*find)(int)) {
  for (const QuestFlags& flags : quests) {
    // The kind chooses the list, so a flag of the other kind is never looked up; an id that the
    // lookup does not find is skipped.
    MyQuestData* quest = flags.kind == kind ? (DataMgr::Instance().*find)(flags.id) : nullptr;
    if (quest != nullptr) CopyFlags(flags, *quest);
  }
}

}  // namespace

QuestFlags QuestFlags::Read(const JsonObject& element) {
  return {.id = element.Int("achievementID"),
          .kind = element.Int("achievementType"),
          .claimed = element.Bool("achievementGain"),
          .done = element.Bool("achievementDone")};
}

void SyncQuests(const std::vector<QuestFlags>& quests, bool isNewDay) {
  DataMgr& data = DataMgr::Instance();
  const bool hadFile = data.LoadAchieve();
  if (!hadFile) RebuildAchievements(data);
  // Comes before the daily rebuild, which ends by saving, so that the achievements' new flags are
  // in place by then.
  ApplyAchievements(quests);
  if (isNewDay || !hadFile) return RebuildDailyMissions(quests);
  // Only the two flags change here, so progress counted earlier in the day stays.
  ApplyFlags(quests, QuestFlags::kDailyMission, &DataMgr::GetMyDayQuest);
}

void ApplyAchievements(const std::vector<QuestFlags>& quests) {
  ApplyFlags(quests, QuestFlags::kAchievement, &DataMgr::GetMyAchieve);
}

void RebuildDailyMissions(const std::vector<QuestFlags>& quests) {
  DataMgr& data = DataMgr::Instance();
  data.myAchieve_g.myDayQuestList_.clear();
  for (const QuestFlags& flags : quests) {
    const MissionEntity* mission = flags.kind == QuestFlags::kDailyMission ? data.GetMission(flags.id) : nullptr;
    // A daily mission whose id the table lacks gets no entry.
    if (mission == nullptr) continue;
    MyQuestData& quest = data.myAchieve_g.myDayQuestList_.emplace_back(MyQuestData::Of(*mission));
    quest.questInfo_.reset();  // only achievements are saved with their row
    CopyFlags(flags, quest);
  }
  data.SaveAchieve();
}

}  // namespace Vask
