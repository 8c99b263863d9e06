#pragma once

#include <vector>

namespace Vask {

class JsonObject;

/// What the server knows of a quest. How far the player has come with it is counted on the device.
struct QuestFlags {
  enum Kind : int { kDailyMission = 0, kAchievement = 1 };

  static QuestFlags Read(const JsonObject& element);

  int id = 0;
  int kind = kDailyMission;
  bool claimed = false;
  bool done = false;
};

/// Loads the progress file and merges the server's flags into it. The daily missions are rebuilt from the server's on
/// a new day, and both lists when there is no file.
void SyncQuests(const std::vector<QuestFlags>& quests, bool isNewDay);

/// Takes over the flags of the achievements among them, in memory only.
void ApplyAchievements(const std::vector<QuestFlags>& quests);
/// Starts the day afresh with the daily missions among them, and saves the progress file.
void RebuildDailyMissions(const std::vector<QuestFlags>& quests);

}  // namespace Vask
