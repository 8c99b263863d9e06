/*
 * Checks the season pass and the account level pass, whose levels each carry a free and a royal
 * prize. The tests open a pass from the lobby, press prizes and read the marks of the cells: get
 * for a prize that can be claimed, check for a claimed one and lock for a level not reached.
 * Requests and mails tell whether a prize was paid once. Scripted replies stand in for the server
 * where the handling of odd or failed answers matters.
 */
#include "events/LevelUpPassUI.h"
#include "events/RewardsTest.h"
#include "events/SeasonPassUI.h"
#include "events/passes/PassSlotItemControl.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

class PassUITest : public RewardsTest {
 protected:
  /// The free and the royal mark of a level.
  static std::string Marks(std::string_view pass, int level) {
    // Levels count from 1 and cells from 0. The cell is looked up anew each time, so the marks are
    // those shown now.
    const Node& cell = CellOf(pass, level - 1);
    return MarksOf(*cell.Find("freePrize_")) + " " + MarksOf(*cell.Find("royalPrize_"));
  }
};

TEST_F(PassUITest, EachTrackOfAReachedLevelPaysOnce) {
  const SeasonPassEntity& season = *Data().GetSeasonPass(2);
  const LevelUpPassEntity& account = *Data().GetLevelUpPass(2);
  struct Case {
    const char* pass;
    const char* button;
    Operation claim;
    int reached;
  };
  for (const auto& [pass, button, claim, reached] :
       {Case{"SeasonPassUI", "LobbyBattleUI::OnSeasonPassButton", &Api::seasonPassRewardGainApi, 3},
        Case{"LevelUpPassUI", "LobbyBattleUI::OnLevelPassButton", &Api::levelUpRewardGainApi, 4}}) {
    SCOPED_TRACE(pass);
    Ask(button);
    Look();
    EXPECT_EQ(Marks(pass, reached), "get get");
    EXPECT_EQ(Marks(pass, reached + 1), "lock lock");
    // Index reached is the level after the last one reached, so this tap on a locked prize must
    // not post.
    TapOn(*CellOf(pass, reached).Find("freePrize_"));
    // These taps go to level 2. The second royal tap finds the prize claimed, so each pass posts
    // twice, once per track.
    for (const char* track : {"royalPrize_", "royalPrize_", "freePrize_"}) {
      TapOn(*CellOf(pass, 1).Find(track));
      Settle();
    }
    EXPECT_EQ(Posts(claim).size(), 2u);
    EXPECT_EQ(Marks(pass, 2), "check check");
    EXPECT_EQ(Marks(pass, 1), "get get");

    // The marks are the server's.
    Back();
    // Falsifies the client's record to say that level 1 was claimed and level 2 was not. Opening
    // the pass again must replace it with the server's list.
    Me().bReceiveSeasonPassFree_ = {true};
    Me().bReceiveLevelPassFree_ = {true};
    Ask(button);
    EXPECT_EQ(Marks(pass, 1) + ", " + Marks(pass, 2), "get get, check check");
    Back();
  }
  // The order of the mails follows the taps: royal before free, season before account.
  EXPECT_THAT(MailedRewards(),
              ElementsAre(season.RoyalRewardId, season.FreeRewardId, account.PassRewardId, account.FreeRewardId));
}

TEST_F(PassUITest, AReplyMarksTheLevelAndTrackThatWereAskedFor) {
  Ask("LobbyBattleUI::OnSeasonPassButton");
  EXPECT_EQ(TextOf("passPointText_"), "4/10");
  Script(&Api::seasonPassRewardGainApi, R"({"result":0,"seasonLevel":5,"seasonStar":9})");
  auto& cell = *CellOf("SeasonPassUI", 0).Get<PassSlotItemControl>();
  cell.OnFreeSlotButton();
  // Pressed while the free claim is under way, so it is ignored. The cell is then given level 3,
  // and the reply must still mark the free prize of level 1.
  cell.OnPassSlotButton();
  cell.SetSeasonPassSlot(3);
  Settle();
  EXPECT_EQ(Posts(&Api::seasonPassRewardGainApi).size(), 1u);
  EXPECT_EQ(Marks("SeasonPassUI", 1) + ", " + Marks("SeasonPassUI", 3), "check get, get get");
  // Level and points are taken from the reply, not worked out by the client.
  EXPECT_EQ(TextOf("currentPassLevelText_") + " " + TextOf("passPointText_"), "5 9/10");

  // The last reply claims success but lacks the points, so it must change nothing, not even the
  // level it does carry. Each press still posts, which makes 1 + 3 = 4.
  for (const char* failure : {R"({"result":1})", R"({"result":7})", R"({"result":0,"seasonLevel":9})"}) {
    Script(&Api::seasonPassRewardGainApi, failure);
    Ask("PassSlotItemControl::OnPassSlotButton");
  }
  EXPECT_EQ(Posts(&Api::seasonPassRewardGainApi).size(), 4u);
  EXPECT_EQ(Me().seasonPassLevel_, 5);
  EXPECT_EQ(Marks("SeasonPassUI", 1), "check get");
}

TEST_F(PassUITest, OpensOnlyOnASuccessfulListAndSkipsWhatItCannotPlace) {
  // Both refusals keep the pass closed, but result 7 does so without a toast.
  for (const auto& [reply, toast] : {std::pair(R"({"result":7})", std::string()),
                                     std::pair(R"({"result":1})", LocalText(DataMgr::TEXT_NETWORK_ERROR) + " : 1")}) {
    Script(&Api::seasonPassListApi, reply);
    Ask("LobbyBattleUI::OnSeasonPassButton");
    EXPECT_EQ(Toast(), toast);
    EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  }

  // Ids 0 and 36 fit no level and reward type 2 is no track, so the first three entries are
  // skipped. Only the last counts: the royal prize of level 2.
  Script(&Api::seasonPassListApi, R"({"result":0,"seasonPass":[
      {"seasonPassRewardID":0,"rewardType":0,"seasonPassGain":true},
      {"seasonPassRewardID":36,"rewardType":1,"seasonPassGain":true},
      {"seasonPassRewardID":1,"rewardType":2,"seasonPassGain":true},
      {"seasonPassRewardID":2,"rewardType":1,"seasonPassGain":true}]})");
  const MyInfo before = Me();
  Ask("LobbyBattleUI::OnSeasonPassButton");
  EXPECT_EQ(Marks("SeasonPassUI", 1) + ", " + Marks("SeasonPassUI", 2), "get get, get check");
  EXPECT_EQ(Me().bReceiveSeasonPassFree_, before.bReceiveSeasonPassFree_);
  EXPECT_EQ(std::ranges::count(Me().bReceiveSeasonPassRoyal_, true), 1);

  // After the tick a little over 25 hours remain, shown as one day and one hour; the rest is
  // dropped.
  Me().seasonPassRemainTime_ = 25 * 3600 + 30;
  TickSeconds(1);
  EXPECT_EQ(TextOf("remainTimeNameText_"), "Ends in 1d 1h");
}

TEST_F(PassUITest, ThePassesLeadToEachOtherAndCloseTogether) {
  Ask("LobbyBattleUI::OnSeasonPassButton");
  Tap("LobbyUI::OnSeasonPassHelpUI");
  // Closes only the help, so the pass beneath is still there for the next step.
  Back();
  Ask("SeasonPassUI::OnLevelUpPassUI");
  Ask("LevelUpPassUI::OnSeasonPassUI");
  EXPECT_FALSE(IsShown("LevelUpPassUI"));
  // Moving between the passes must not stack them: a single step back leads to the lobby, however
  // often they were switched.
  Back();
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);

  Ask("LobbyBattleUI::OnSeasonPassButton");
  Ask("SeasonPassUI::OnLevelUpPassUI");
  Back();
  EXPECT_FALSE(IsShown("SeasonPassUI") || IsShown("LevelUpPassUI"));
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
}

}  // namespace
}  // namespace Testing
