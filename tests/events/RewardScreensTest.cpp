/*
 * Walks through the reward screens in five languages, once with an account full of progress and
 * once with an empty one. CheckEveryScreen opens the screens in turn and hands each to Check,
 * which lets it run for 1.2 seconds, inspects it and takes a shot. The walk has to start on the
 * battle page, where its first button is, and it ends there too.
 */
#include <fmt/format.h>

#include "events/AccountLvUpUI.h"
#include "events/AchieveUI.h"
#include "events/AttendanceUI.h"
#include "events/RewardsTest.h"

namespace Testing {
namespace {

using namespace Vask;

class RewardScreensTest : public RewardsTest, public testing::WithParamInterface<LanguageType> {
 protected:
  void Check(std::string_view name) {
    SCOPED_TRACE(name);
    TickSeconds(1.2f);
    ExpectSoundScreen();
    // The language number and the state in the name keep the shots of the ten runs apart.
    Shot(fmt::format("Rewards-{}-{}", static_cast<int>(GetParam()), name));
  }

  void CheckEveryScreen(const std::string& state) {
    Ask("LobbyBattleUI::OnEventUIButton");
    Check(state + "Milestones");
    Tap("EventUI::OnEvent2Tab");
    Check(state + "Buff");
    Back();
    Ask("LobbyBattleUI::OnSeasonPassButton");
    Check(state + "SeasonPass");
    Ask("SeasonPassUI::OnLevelUpPassUI");
    Check(state + "LevelUpPass");
    // One Back follows two openings here, and the next tap is already for a button of the battle
    // page.
    Back();
    Tap("LobbyBattleUI::OnRankTierButton");
    Check(state + "Ladder");
    Back();
    NodeOf("AttendanceUI").Get<AttendanceUI>()->ShowUI();
    Check(state + "Attendance");
    Back();
    OpenPage(LobbyPage::Missions);
    Check(state + "Missions");
    OpenPage(LobbyPage::Battle);
  }
};

TEST_P(RewardScreensTest, FitWhenFull) {
  UseLanguage(GetParam());
  Script(&Api::buffEventListApi, R"({"result":0,"buffEvents":[{"buffID":2,"expiryTime":90}]})");
  Me().attendanceCnt_ = 7;
  Me().pvpRankTierRecievedReward_ = 75;
  // Gives the missions page three different rows: duels past their goal of 2, co-operative battles
  // at their goal and then claimed, and SP at 1,800 of 3,000.
  Data().UpdateMissionProgress(MissionType::PvpPlayCnt, 6);
  Data().UpdateMissionProgress(MissionType::CoopPlayCnt, 2);
  Data().UpdateMissionProgress(MissionType::StoryStageGetSp, 1800);
  Lobby().achieveUI_->SendGetAchieve(kCoopMission, QuestType::DailyMission);
  Ask("LobbyBattleUI::OnSeasonPassButton");
  Ask("PassSlotItemControl::OnFreeSlotButton");
  Tap("LobbyUI::OnSeasonPassHelpUI");
  Check("Help");
  CloseScreens();
  CheckEveryScreen("Full");
  Lobby().levelUpUI_->SetEnableUI(true);
  Check("LevelUp");
}

TEST_P(RewardScreensTest, FitWhenEmpty) {
  WithAccount(ServerOf(GetPilot().GetGame()), "Tester", [](Server::Player& player) {
    player.seasonLevel = player.seasonStars = player.goldSpent = player.rankPoints = player.bestRankPoints = 0;
    player.level = 1;
  });
  // The account is emptied on the server first and reaches the client with this login; the
  // client's own fields are cleared after it.
  RestartAndLogIn();
  UseLanguage(GetParam());
  Me().attendanceCnt_ = 0;
  Data().myAchieve_g = {};
  Lobby().achieveUI_->ShowUI(true);
  CheckEveryScreen("Empty");
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardScreensTest,
                         testing::Values(LanguageType::English, LanguageType::Korean, LanguageType::Jp,
                                         LanguageType::Cn, LanguageType::Tw));

}  // namespace
}  // namespace Testing
