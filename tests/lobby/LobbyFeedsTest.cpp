/*
 * Checks which lists the lobby requests from the server, on what occasions and in what order, and
 * how it applies the replies, including refused, incomplete and unknown entries. Most tests script
 * a reply, trigger the request through a LobbyUI method or a scene change, let it settle, and then
 * read the shared game data or the screen. Tests about a new day move a stored day or a remaining
 * time instead of the clock's date.
 */
#include <fmt/format.h>

#include "engine/base/Settings.h"
#include "engine/scene/Scenes.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;

class LobbyFeedsTest : public LobbyJourney {
 protected:
  // The reply is scripted before the member function is called, since the request would otherwise
  // meet the default answer. Settling afterwards lets callers check the outcome at once.
  void Feed(void (LobbyUI::*send)(), Operation operation, std::string reply) {
    Script(operation, std::move(reply));
    (Lobby().*send)();
    Settle();
  }

  /// Enters the lobby as the title does.
  void ComeFromTitle() {
    Data().bFromTitle_ = true;
    Data().bFormBattle_ = false;
    Scenes::Instance().Load("SceneLobby");
    Tick();
    // Requests made up to the first tick are dropped here, so a test sees only those that the
    // lobby sends from then on.
    ForgetPosts();
    WaitForLobby();
  }

  // Doubled braces come out as single ones in fmt, and a bool is written as true or false, which
  // is also valid JSON.
  static std::string Quest(int id, int type, bool done) {
    return fmt::format(R"({{"achievementID":{},"achievementType":{},"achievementGain":false,"achievementDone":{}}})",
                       id, type, done);
  }
};

TEST_F(LobbyFeedsTest, EachOccasionFetchesItsFeedsInOrder) {
  constexpr Operation kShop = &Api::shopProductListApi;
  constexpr Operation kMail = &Api::mailListApi;
  constexpr Operation kQuests = &Api::achievementListApi;
  constexpr Operation kStamina = &Api::refreashStaminaApi;
  constexpr Operation kRegions = &Api::nationConquestRegionListApi;
  constexpr Operation kUprisings = &Api::nationSuppressionListApi;
  constexpr Operation kBuffs = &Api::buffEventListApi;
  ComeFromTitle();
  // Entry from the title asks for cash events and front notices but not for quests or stamina. A
  // return from battle does the reverse, and a resume after a pause asks for the same as that
  // return, less the buff events.
  EXPECT_TRUE(
      PostedInOrder({kShop, kMail, &Api::cashEventListApi, kRegions, kUprisings, kBuffs, &Api::frontNoticeListApi}));
  EXPECT_FALSE(Posts(kBuffs).at(0).contains("authToken"));

  ForgetPosts();
  ReturnFromBattle();
  WaitForLobby();
  EXPECT_TRUE(PostedInOrder({kShop, kMail, kQuests, kStamina, kRegions, kUprisings, kBuffs}));

  ForgetPosts();
  GetPilot().GetGame().SetPaused(true);
  GetPilot().GetGame().SetPaused(false);
  Settle();
  EXPECT_TRUE(PostedInOrder({kShop, kMail, kQuests, kStamina, kRegions, kUprisings}));
}

TEST_F(LobbyFeedsTest, TheDayChangeRefreshesOnceAndFreesTheShopResets) {
  // The shop answers with result 99 and no counts, so the zeros checked below must come from the
  // day change itself.
  Script(&Api::shopProductListApi, R"({"result":99})");
  Me().dayShopAdResetCnt_ = Me().dayShopSilverResetCnt_ = 1;
  Me().stamina_ = 0;
  Lobby().dayChangeRemainTime_ = 2;
  // At 1.9 of 2 seconds nothing may be sent yet. The next wait runs well past the change, and a
  // single request of each kind shows that it does not fire again.
  TickSeconds(1.9f);
  EXPECT_TRUE(PostedInOrder({}));

  TickSeconds(4);
  EXPECT_EQ(Posts(&Api::achievementListApi).size(), 1u);
  EXPECT_EQ(Posts(&Api::nationSuppressionListApi).size(), 1u);
  EXPECT_EQ(Me().dayShopAdResetCnt_, 0);
  EXPECT_EQ(Me().dayShopSilverResetCnt_, 0);
  EXPECT_EQ(TextOf("historyStaminaText_"), "10/10");
}

TEST_F(LobbyFeedsTest, TheQuestListBringsNewMissionsOnlyOnANewDay) {
  MyAchieve& quests = Data().myAchieve_g;
  // A copy is needed here, because quests refers to the live data that the feeds overwrite.
  const std::vector<MyQuestData> missions = quests.myDayQuestList_;
  const int missionId = missions.at(0).questId_;
  // Type 1 marks an achievement and type 0 a daily mission. One known id of each type is mixed
  // with the id -5, which must be skipped under both.
  const std::string elements = fmt::format("{},{},{},{}", Quest(quests.myAchieveQuestList_.at(0).questId_, 1, true),
                                           Quest(-5, 1, true), Quest(-5, 0, true), Quest(missionId, 0, true));
  const auto feed = [&](int newDay) {
    Feed(&LobbyUI::SendAchieveList, &Api::achievementListApi,
         fmt::format(R"({{"result":0,"refreshAchievement":{},"achievements":[{}]}})", newDay, elements));
  };

  // Without a new day the achievement is marked as completed, but the missions stay exactly as
  // they were, even though the reply holds one of them as done.
  feed(0);
  EXPECT_TRUE(quests.myAchieveQuestList_[0].bComplted_);
  EXPECT_EQ(quests.myDayQuestList_, missions);

  feed(1);
  // The data is emptied and loaded again, so the checks below read what the feed saved and not
  // what it left in memory. One mission remains of the two that were sent, since -5 is unknown.
  quests = {};
  ASSERT_TRUE(Data().LoadAchieve());
  ASSERT_EQ(quests.myDayQuestList_.size(), 1u);
  EXPECT_EQ(quests.myDayQuestList_[0].questId_, missionId);
  EXPECT_TRUE(quests.myDayQuestList_[0].bComplted_);
}

TEST_F(LobbyFeedsTest, AStageListThatABattleReturnsToLearnsOfARefill) {
  // Stamina starts at 0, so the list can show 10/10 and no gold price only if it is redrawn after
  // the refill arrives.
  Me().stamina_ = 0;
  ReturnFromBattle(BattleNextType::GoToHistoryList);
  WaitForLobby();
  EXPECT_EQ(TextOf("staminaText_"), "10/10");
  EXPECT_FALSE(IsShown("goldEnterImg_"));
}

TEST_F(LobbyFeedsTest, AStaminaReplyThatLacksAKeyChangesNothing) {
  Feed(&LobbyUI::SendRefreshStamina, &Api::refreashStaminaApi,
       R"({"result":0,"conquestStamina":77,"suppressionStamina":77,"conquestPayTicket":7,"suppressionPayTicket":7,
           "stamina":77})");
  // The keys that are present all parse, yet neither field checked here takes its 77.
  EXPECT_NE(Me().occupyStamina_, 77);
  EXPECT_NE(Me().stamina_, 77);
}

TEST_F(LobbyFeedsTest, TheEventMarkerShowsAnUnclaimedMilestoneAndSkipsUnknownOnes) {
  // The total equals the first milestone exactly, so this also checks that reaching the amount is
  // enough.
  Me().eventTotalCashGold_ = Data().GetCashEvent(1)->BuyGold;
  // Ids 0 and 13 lie outside the known milestones and are sent as claimed each time. Only the
  // entry for id 1 varies, so it alone decides whether the marker shows.
  const auto feed = [&](bool claimed) {
    Feed(&LobbyUI::CheckCashEventNotice, &Api::cashEventListApi,
         fmt::format(R"({{"result":0,"cashEvent":[
        {{"cashEventRewardID":0,"cashEventRewardGain":true}}, {{"cashEventRewardID":13,"cashEventRewardGain":true}},
        {{"cashEventRewardID":1,"cashEventRewardGain":{}}}]}})",
                     claimed));
    return IsShown("cashEventNotice_");
  };
  EXPECT_TRUE(feed(false));
  EXPECT_FALSE(feed(true));
  // The claimed entries with unknown ids must not spill over into these flags.
  EXPECT_THAT(Me().bReceiveLevelPassFree_, testing::Each(false));
}

TEST_F(LobbyFeedsTest, TheLastBuffEventCountsAndItsListNeverEndsTheGame) {
  const auto feed = [&](std::string reply) {
    Feed(&LobbyUI::SendBuffEventList, &Api::buffEventListApi, std::move(reply));
    return std::pair(Data().buffEventId_g, Data().buffEventRemainTime_g);
  };
  EXPECT_EQ(feed(R"({"result":0,"buffEvents":[{"buffID":1,"expiryTime":10},{"buffID":2,"expiryTime":20}]})"),
            std::pair(2, 20));
  // A refusal with result 12 keeps event 2 and its 20 and opens no message box, whereas a
  // successful but empty list resets both values to 0.
  EXPECT_EQ(feed(R"({"result":12})"), std::pair(2, 20));
  EXPECT_FALSE(IsShown("PopupControlUI"));
  EXPECT_EQ(feed(R"({"result":0,"buffEvents":[]})"), std::pair(0, 0));
  feed(R"({"result":1})");
  EXPECT_THAT(Toast(), testing::EndsWith(" : 1"));
}

TEST_F(LobbyFeedsTest, FiveFrontNoticesAreKeptAndTheyCanBeSilencedForADay) {
  std::string notices;
  for (int id = 1; id <= 7; ++id) {
    notices += fmt::format(R"({}{{"noticeID":{},"title":"t","content":"c","image":"","urlLink":"","date":1}})",
                           id > 1 ? "," : "", id);
  }
  Script(&Api::frontNoticeListApi, R"({"result":0,"frontNotice":[)" + notices + "]}");
  Settings& settings = Settings::Instance();
  // With this set and the stored day still today, the notices that the server offers are not kept.
  settings.SetInt("TodayOnceCheck", 1);
  ComeFromTitle();
  EXPECT_TRUE(Lobby().noticeList_.empty());

  // Moving the stored day back by one makes today count as a new day, so the same setting no
  // longer holds the notices back.
  settings.SetInt("NoticeYesterDay", settings.GetInt("NoticeYesterDay") - 1);
  ComeFromTitle();
  ASSERT_EQ(Lobby().noticeList_.size(), 5u);
  // Seven notices were sent, and the last one kept has id 5, so the list is cut at its end.
  EXPECT_EQ(Lobby().noticeList_.back().noticeId_, 5);
}

}  // namespace
}  // namespace Testing
