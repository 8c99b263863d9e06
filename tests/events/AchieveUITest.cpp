/*
 * Claims daily missions and achievements through their slot controls and compares what the screen
 * shows with the requests posted, the rewards mailed and the saved progress. Progress is fed
 * straight into the client's data, which redraws the slots. Several tests press a button and
 * change the screen before letting the reply arrive, since a slot may by then show another quest.
 */
#include "events/AchieveUI.h"
#include "events/RewardsTest.h"
#include "events/missions/QuestSlots.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

constexpr int kFiveDuels = 1010;
constexpr int kThreeWins = 1020;

class AchieveUITest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    OpenPage(LobbyPage::Missions);
  }
  static Node& Achievement(int index) { return CellOf("AchieveUI", index); }
  static int RewardOf(int mission) { return Data().GetMission(mission)->rewardId; }
};

TEST_F(AchieveUITest, ADailyMissionIsClaimedOnceAndCountsAsACompletedOne) {
  EXPECT_FALSE(IsShown("dayMissionSlots_/getButton_"));
  EXPECT_FALSE(IsShown("missionTabMark"));
  Data().UpdateMissionProgress(MissionType::PvpPlayCnt, 7);
  // Seven duels count as 2 of 2: the shown progress stops at the goal.
  EXPECT_EQ(Views("dayMissionSlots_/progressBar_/progressCntTxt_")[1].text, "2/2");
  EXPECT_TRUE(IsShown("missionTabMark")) << "the tab tells of the reward";

  // A redraw in between does not free the button.
  auto& cell = *NodeOf("AchieveUI").GetAllInChildren<DayMissionSlotControl>()[1];
  // The handler is called directly, whatever state the button is in. The second press comes while
  // the first request is still under way and the third after it was paid, and only one request may
  // go out. The same cell is used throughout, so a redraw must keep it.
  cell.OnGetButton();
  Lobby().achieveUI_->ResetDayQuestList();
  cell.OnGetButton();
  Settle();
  cell.OnGetButton();
  Settle();
  EXPECT_EQ(Posts(&Api::achievementRewardGainApi).size(), 1u);
  EXPECT_THAT(MailedRewards(), ElementsAre(RewardOf(kDuelMission)));
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_COMPLETED_USE_COUPON));
  EXPECT_TRUE(IsShown("mailRedDot_"));
  EXPECT_TRUE(cell.GetNode().Find("completedIcon_")->IsActive());

  // Reads the progress back from the save, which shows that the claim was stored and also counted
  // for the quest about completed daily missions.
  ASSERT_TRUE(Data().LoadAchieve());
  EXPECT_TRUE(Data().GetMyDayQuest(kDuelMission)->bGetReward_);
  EXPECT_THAT(
      Data().myAchieve_g.myAchieveQuestList_,
      testing::Contains(AllOf(testing::Field(&MyQuestData::questConditionType_, MissionType::DayMissionClearCnt),
                              testing::Field(&MyQuestData::currentProgress_, 1))));

  // A device that has forgotten the claim is not paid again.
  Data().GetMyDayQuest(kDuelMission)->bGetReward_ = false;
  // The client now believes the reward is open, so the refusal has to come from the server, and no
  // second mail is sent.
  cell.OnGetButton();
  Settle();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_MISSION_ERROR));
  EXPECT_EQ(MailedRewards().size(), 1u);
}

// The first tap finds an unfinished step and must not post. After the claim the next step takes
// over the full count of 7, though the first showed only 3/3.
TEST_F(AchieveUITest, AChainShowsOneStepAtATimeAndItsLastStays) {
  Tap("AchieveSlotControl::OnRewardButton");
  EXPECT_THAT(Posts(&Api::achievementRewardGainApi), testing::IsEmpty());

  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 7);
  EXPECT_EQ(TextIn(Achievement(0), "progressCntTxt_"), "3/3");
  EXPECT_EQ(TextIn(Achievement(0), "collectText_"), "Claim");
  EXPECT_TRUE(Data().GetMyAchieve(kThreeWins)->bComplted_);
  Ask("AchieveSlotControl::OnRewardButton");
  EXPECT_EQ(TextIn(Achievement(0), "progressCntTxt_"), "7/15");

  const int listed = ListOf("AchieveUI").Count();
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 9999);
  // One step was claimed above and four remain, so the fifth tap has nothing to claim and the
  // total stays at 5. The finished chain keeps its place in the list.
  for (int tap = 0; tap < 5; ++tap) Ask("AchieveSlotControl::OnRewardButton");
  EXPECT_EQ(Posts(&Api::achievementRewardGainApi).size(), 5u);
  EXPECT_EQ(MailedRewards().size(), 5u);
  EXPECT_EQ(ListOf("AchieveUI").Count(), listed);
  EXPECT_TRUE(Achievement(0).Find("completedIcon_")->IsActive());
}

TEST_F(AchieveUITest, AReplyMarksTheQuestThatWasAskedForAndARefusalNone) {
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 3);
  Script(&Api::achievementRewardGainApi, R"({"result":2})");
  Ask("AchieveSlotControl::OnRewardButton");
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NETWORK_ERROR) + " : 2");
  EXPECT_FALSE(Data().GetMyAchieve(kThreeWins)->bGetReward_);

  Unscript(&Api::achievementRewardGainApi);
  Achievement(0).Get<AchieveSlotControl>()->OnRewardButton();
  // Sent while the claim for the three wins is under way: the five duels are now complete and move
  // into the first cell. A reply applied to whatever the cell shows would mark the wrong quest.
  Data().UpdateMissionProgress(MissionType::PvpPlayCnt, 5);
  EXPECT_EQ(TextIn(Achievement(0), "progressCntTxt_"), "5/5");
  Settle();
  ASSERT_TRUE(Data().LoadAchieve());
  EXPECT_TRUE(Data().GetMyAchieve(kThreeWins)->bGetReward_);
  EXPECT_FALSE(Data().GetMyAchieve(kFiveDuels)->bGetReward_);
}

TEST_F(AchieveUITest, DrawsTheDailyMissionsThatExist) {
  auto& quests = Data().myAchieve_g.myDayQuestList_;
  // The screen has three slots, so five missions show three. Resizing adds the placeholder only
  // when the list grows; the later counts cut it down to none, where the notice takes over.
  for (const size_t count : {5, 2, 1, 0}) {
    quests.resize(count, MyQuestData{.questId_ = -1});  // no row, and a goal of 0
    Lobby().achieveUI_->ResetDayQuestList();
    EXPECT_EQ(Views("dayMissionSlots_").size(), std::min<size_t>(count, 3));
    EXPECT_EQ(IsShown("noDayMissions_"), count == 0);
  }
}

}  // namespace
}  // namespace Testing
