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

/// Null when the table has no such mission.
MyQuestData* AddDailyMission(DataMgr& data, int id) {
  const MissionEntity* mission = data.GetMission(id);
  if (mission == nullptr) return nullptr;
  MyQuestData& quest = data.myAchieve_g.myDayQuestList_.emplace_back(MyQuestData::Of(*mission));
  quest.questInfo_.reset();  // only achievements are saved with their row
  return &quest;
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
  const bool rebuildsDay = isNewDay || !hadFile;
  if (rebuildsDay) data.myAchieve_g.myDayQuestList_.clear();
  if (!hadFile) RebuildAchievements(data);

  for (const QuestFlags& flags : quests) {
    MyQuestData* quest = nullptr;
    if (flags.kind == QuestFlags::kAchievement) {
      quest = data.GetMyAchieve(flags.id);
    } else if (flags.kind == QuestFlags::kDailyMission) {
      quest = rebuildsDay ? AddDailyMission(data, flags.id) : data.GetMyDayQuest(flags.id);
    }
    if (quest == nullptr) continue;
    quest->bComplted_ = flags.done;
    quest->bGetReward_ = flags.claimed;
  }
  if (rebuildsDay) data.SaveAchieve();
}

}  // namespace Vask
