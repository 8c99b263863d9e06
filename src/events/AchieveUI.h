#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "core/records/MyAchieve.h"
#include "core/tables/GameConstants.h"
#include "core/ui/UIBase.h"
#include "lobby/SecondTimer.h"

namespace Vask {

class DayMissionSlotControl;
class Reply;

/// As the server numbers them.
enum class QuestType { DailyMission, Achievement };

/// The lobby's missions page: today's missions, and the open step of every chain of achievements.
class AchieveUI : public UIBase {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override;
  void OnFixedStep() override;

  /// Builds the page, whatever the argument.
  void ShowUI(bool bShow) override;
  void ResetDayQuestList();
  void ResetAchieveList();
  void SetScrollPosition(float yPos);
  /// Whether an achievement that counts this is listed.
  bool IsHaveAchieve(MissionType categoryType) const;

  /// Asks for a quest's reward, unless it is unfinished, claimed or already being asked for.
  void SendGetAchieve(int achievementID, QuestType achievementType);

 private:
  void OnProgress();
  void OnGetAchieve(const Reply& reply, int achievementID, QuestType achievementType);
  void FillAchieveSlot(Node& cell, int index);
  void UpdateRemainTime();
  /// Lights the page's tab while a reward waits to be claimed.
  void UpdateTabMark();

  Ref<Text> remainText_;
  Ref<Node> missionList_;
  Ref<Node> noDayMissions_;
  std::array<Ref<DayMissionSlotControl>, GameConstants::MAX_DAY_QUEST> dayMissionSlots_;
  Ref<RecyclingList> achieveSlots_;
  Ref<Node> claimableNotice_;

  std::vector<MyQuestData> displayAchieveQuestList_;
  /// By quest, as any progress may move a quest to another cell while its claim is under way.
  std::map<std::pair<QuestType, int>, bool> isNetworkProcess_;
  SecondTimer timer_;
};

}  // namespace Vask
