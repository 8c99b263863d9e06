/*
 * Plays two long journeys in which rewards are earned, mailed and claimed while the clock crosses
 * midnight or the end of a season. The helpers work through the real buttons, and the tests
 * compare the client's data with the mailbox on the server. StayUpPastDay keeps the session
 * running over the change of day, so a later RestartAndLogIn shows what a fresh login adds or
 * confirms.
 */
#include "cards/shop/ShopUI.h"
#include "events/RewardsTest.h"
#include "server/rules/Dailies.h"

namespace Testing {
namespace {

using namespace Vask;
using namespace std::chrono_literals;

class SeasonJourneyTest : public RewardsTest {
 protected:
  /// Leaves the game in the background until just before the end of that day, and watches midnight pass.
  void StayUpPastDay(int day) {
    CloseScreens();
    GetPilot().GetGame().SetPaused(true);
    // For day 1 the clock lands on 23:59:58 of the starting day, and the five seconds ticked below
    // carry it about three seconds into the next. The game is paused during the jump, so it meets
    // the new time as it returns from the background.
    Devices().Clock().Set(std::chrono::floor<std::chrono::days>(kStartTime) + std::chrono::days(day) - 2s);
    GetPilot().GetGame().SetPaused(false);
    Settle();
    TickSeconds(5);
    Settle();
    CloseScreens();
  }

  void FightUntil(const std::function<bool()>& done) {
    Tap("LobbyBattleUI::OnHistoryButton");
    Tap("HistoryModeSelectUI::OnHistoryModeButton");
    Tap("StageHistorySlotItemControl::OnSlotButton");
    TickUntilScene("SceneBattle");
    TickSeconds(3);
    for (int unit = 0; unit < 3; ++unit) {
      Tap("BattleUI::OnBuildUnitTurret");
      TickSeconds(0.6f);
    }
    // The condition has to come true during the battle, since the exit is tapped after it.
    TickUntil(done);
    Tap("BattleUI::OnExitHistroy");
    Tap("PopupControlUI::OnConfirmButton");
    WaitForLobby();
  }

  void ClaimOneOfEachLadder() {
    Ask("LobbyBattleUI::OnSeasonPassButton");
    Ask("PassSlotItemControl::OnFreeSlotButton");
    Tap("SeasonPassUI::OnCloseButton");
    Ask("LobbyBattleUI::OnEventUIButton");
    Ask("CashEventSlotItemControl::OnFreeSlotButton");
    Tap("EventUI::OnCloseButton");
    Tap("LobbyBattleUI::OnRankTierButton");
    Look();
    // Step 1 is the last cell of the ladder, and CellOf throws unless it is in view. The second
    // that follows lets the list come to rest before the cell's position is read for the tap.
    Drag({540, 1700}, {540, 900});
    TickSeconds(1);
    TapOn(CellOf("RankTierUI", ListOf("RankTierUI").Count() - 1));
    Settle();
    Tap("RankTierUI::OnCloseButton");
  }

  int DaysMarkedOnTheBoard() {
    Tap("LobbyUI::OnSubMenu");
    Tap("SubMenuUI::OnAttendanceButton");
    const auto marked = static_cast<int>(Views("compltedIcon_").size());
    Back();
    return marked;
  }

  static std::vector<int> DailyMissions() {
    std::vector<int> ids;
    for (const MyQuestData& quest : Data().myAchieve_g.myDayQuestList_) ids.push_back(quest.questId_);
    return ids;
  }
};

TEST_F(SeasonJourneyTest, AMissionFinishedInBattlePaysByMailAndMidnightBringsANewDay) {
  Data().UpdateMissionProgress(MissionType::StoryStageGetSp, 2999);  // in earlier battles
  const int fullStamina = Me().stamina_;
  // One SP is missing from the goal of 3,000. The wait ends at exactly 3,000, so progress must
  // stop at the goal even if the battle yields more.
  FightUntil([] { return Data().GetMyDayQuest(kSpMission)->currentProgress_ == 3000; });
  EXPECT_EQ(Me().stamina_, fullStamina - 1);

  OpenPage(LobbyPage::Missions);
  EXPECT_FALSE(IsShown("mailRedDot_"));
  Ask("DayMissionSlotControl::OnGetButton");
  EXPECT_TRUE(IsShown("mailRedDot_"));
  // The mission pays into the mailbox, so the silver is still 0 until the mail itself is claimed.
  EXPECT_EQ(TextOf("moneySilverText_"), "0");
  Ask("LobbyUI::OnMailButton");
  Ask("MailListItemSlotControl::OnGetButton");
  TickUntil([] { return TextOf("moneySilverText_") == "1,000"; });

  const std::vector<int> yesterdays = DailyMissions();
  const int daysAttended = Me().attendanceCnt_;
  WithAccount(ServerOf(GetPilot().GetGame()), "Tester", [](Server::Player& player) {
    Server::TakeDailyOffer(player, Server::DailyOffersOf(player).front().row->id);
  });
  Lobby().shopUI_->SendShopList();
  Settle();
  // Must hold before midnight, or finding the flag cleared afterwards would prove nothing.
  ASSERT_TRUE(Me().bDayShopCompleted_[0]);

  StayUpPastDay(1);
  EXPECT_NE(DailyMissions(), yesterdays);
  EXPECT_EQ(Views("dayMissionSlots_/progressText_").size(), 3u);
  EXPECT_THAT(TextIn(NodeOf("AchieveUI"), "remainText_"), testing::HasSubstr(" 23:59:"));
  EXPECT_EQ(Me().stamina_, fullStamina);
  EXPECT_FALSE(Me().bDayShopCompleted_[0]);

  // A new day reached while logged in adds no attendance; the login below adds the day and mails
  // its reward.
  EXPECT_EQ(DaysMarkedOnTheBoard(), daysAttended);
  RestartAndLogIn();
  EXPECT_EQ(DaysMarkedOnTheBoard(), daysAttended + 1);
  EXPECT_THAT(MailedRewards(), testing::ElementsAre(Data().GetAttendance(daysAttended + 1)->RewardId));
}

TEST_F(SeasonJourneyTest, TheLaddersPayByMailAndStartOverWithTheSeason) {
  ClaimOneOfEachLadder();
  std::vector<int> rewards = Data().GetPvpTierReward(1)->TierReward1;
  // MailedRewards lists the oldest first, so the expected ids follow the order of claiming: season
  // pass, cash event, rank ladder.
  rewards.insert(rewards.begin(), {Data().GetSeasonPass(1)->FreeRewardId, Data().GetCashEvent(1)->RewardId});
  EXPECT_EQ(MailedRewards(), rewards);

  StayUpPastDay(Server::Calendar::kSeasonDays);
  EXPECT_FALSE(IsShown("cashEventNotice_"));
  Ask("LobbyBattleUI::OnSeasonPassButton");
  EXPECT_EQ(TextOf("seasonPassIndexText_"), "Season 2");
  EXPECT_EQ(MarksOf(*CellOf("SeasonPassUI", 0).Find("freePrize_")), "lock");
  EXPECT_FALSE(Me().bReceiveSeasonPassFree_[0]);
  Back();
  Ask("LobbyBattleUI::OnEventUIButton");
  EXPECT_EQ(TextOf("currentBarText_"), "0");
  EXPECT_FALSE(Me().bReceiveCashEvent_[0]);
  Back();
  Tap("LobbyBattleUI::OnRankTierButton");
  EXPECT_EQ(TextIn(NodeOf("RankTierUI"), "rankPointText_"), "116/220");

  RestartAndLogIn();
  EXPECT_EQ(Me().pvpRankTierPoint_, 116);
  // Unlike the two flags checked above, the claim on the rank ladder outlives the season, while
  // the points drop from 145 to 116.
  EXPECT_EQ(Me().pvpRankTierRecievedReward_, 10);
}

}  // namespace
}  // namespace Testing
