#include <algorithm>
#include <utility>

#include "server/operations/Routes.h"
#include "server/rules/Claims.h"
#include "server/rules/Dailies.h"
#include "server/rules/Mailbox.h"

// The game counts the progress. The server knows which missions are open, and which have been claimed.
namespace Server {
namespace {

enum class QuestType { Daily, Achievement };

Reply Describe(int id, QuestType type, bool claimed) {
  return {{"achievementID", id},
          {"achievementType", static_cast<int>(type)},
          {"achievementGain", claimed},
          {"achievementDone", claimed}};
}

/// Whether the game has yet to take in today's missions; from now on it counts as having done so.
bool AnnounceMissions(Player& player) {
  const bool isNews = player.missionsSeenDay != player.day;
  // The title goes by what its login said, so a midnight since then is still news to the lobby.
  const int loginDay = std::exchange(player.titleDay, 0);
  if (loginDay == 0 || loginDay == player.day) player.missionsSeenDay = player.day;
  return isNews;
}

Reply List(Player& player, const Form&) {
  std::vector<Reply> quests = ListOf(DailyMissionsOf(player), [&](int id) {
    return Describe(id, QuestType::Daily, HasClaimed(player, Claim::DailyMission, id));
  });
  for (const int id : ClaimsOf(player, Claim::Achievement))
    quests.push_back(Describe(id, QuestType::Achievement, true));
  return {{"refreshAchievement", AnnounceMissions(player) ? 1 : 0}, {"achievements", quests}};
}

bool IsOpenAchievement(const Player& player, const MissionEntity& mission) {
  const auto holdsItBack = [&](const MissionEntity& earlier) {
    return earlier.nextMissionId == mission.id && !HasClaimed(player, Claim::Achievement, earlier.id);
  };
  return mission.category == Vask::MissionCategory::Achieve &&
         std::ranges::none_of(player.world.tables.g_missionExcel, holdsItBack);
}

Reply ClaimReward(Player& player, const Form& form) {
  const bool daily = form.Choice("achievementType", QuestType::Daily, QuestType::Achievement) == QuestType::Daily;
  const MissionEntity& mission = Known(player.world.tables.GetMission(form.Int("achievementID")), Result::BadMission);
  const bool open =
      daily ? std::ranges::count(DailyMissionsOf(player), mission.id) > 0 : IsOpenAchievement(player, mission);
  Require(open, "that mission is not open", Result::BadMission);
  RecordClaim(player, daily ? Claim::DailyMission : Claim::Achievement, mission.id, Result::BadMission);
  SendMail(player, daily ? MailSubject::DailyMission : MailSubject::Achievement, mission.rewardId);
  return {};
}

}  // namespace

void AddMissionRoutes(Routes& routes) {
  routes.Add(&Api::achievementListApi, List);
  routes.Add(&Api::achievementRewardGainApi, ClaimReward);
}

}  // namespace Server
