#pragma once

#include <optional>
#include <vector>

#include "core/tables/RewardRows.h"

namespace Vask {

/// How far the player has come with one daily mission or achievement.
struct MyQuestData {
  /// The quest of a mission, not yet begun.
  static MyQuestData Of(const MissionEntity& mission) {
    return {.questId_ = mission.id,
            .questConditionType_ = mission.conditionType,
            .goalProgress_ = mission.conditionValue1,
            .questInfo_ = mission};
  }

  int questId_ = 1;
  MissionType questConditionType_{};
  int goalProgress_ = 0;
  int currentProgress_ = 0;
  bool bGetReward_ = false;
  bool bComplted_ = false;
  std::optional<MissionEntity> questInfo_;  ///< a copy, which is saved with the quest

  bool operator==(const MyQuestData&) const = default;
};

/// The progress that the game counts by itself and keeps in "/achieve.dat".
struct MyAchieve {
  std::vector<MyQuestData> myDayQuestList_;
  std::vector<MyQuestData> myAchieveQuestList_;

  bool operator==(const MyAchieve&) const = default;
};

}  // namespace Vask
