#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/records/MyAchieve.h"

namespace Vask {

class RewardSlotControl;
enum class QuestType;

inline bool IsGoalReached(const MyQuestData& quest) { return quest.currentProgress_ >= quest.goalProgress_; }

/// What both cells of the missions page show: a quest's kind, task, progress and reward.
class QuestSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

 protected:
  /// Other, duel, co-operative and history.
  static constexpr size_t kSlotTypes = 4;

  /// Answers the quest's row of the mission table; without one, null, and the cell is blank.
  const MissionEntity* ShowQuest(const MyQuestData& quest);
  void Claim(QuestType type);

 private:
  std::array<Ref<Node>, kSlotTypes> decoSlot_;
  Ref<Text> descText_;
  Ref<Text> progressCntTxt_;
  Ref<ProgressBar> progressBar_;
  Ref<RewardSlotControl> rewardSlotControls_;
  Ref<Node> completedIcon_;
  int questId_ = 0;
};

/// One of today's missions. Layout: Events/DayMissionCell.
class DayMissionSlotControl : public QuestSlotControl {
 public:
  void Bind(Binder& layout) override;
  void SetSlotControl(const MyQuestData& missionData);
  void OnGetButton();

 private:
  Ref<Text> titleText_;
  Ref<Node> progressText_;
  Ref<Node> getButton_;
  Ref<Node> disableImg_;
};

/// One step of a chain of achievements. Layout: Events/AchieveCell.
class AchieveSlotControl : public QuestSlotControl {
 public:
  void Bind(Binder& layout) override;
  void SetSlotControl(const MyQuestData& missionData);
  void OnRewardButton();

 private:
  Ref<Text> collectText_;
  Ref<Image> getButton_;
};

}  // namespace Vask
