/*
 * Drives the rank ladder screen for a player with 145 points: claims, gauges, the red marker and
 * the player's own tier. Step scrolls to a ladder step by its id, and the tests then tap it or
 * read its marks. Stand changes points in the client's data alone, while a claim goes to the
 * server and pays by mail, so Settle must run before its outcome is read.
 */
#include <fmt/format.h>

#include "events/RankTierUI.h"
#include "events/RewardsTest.h"
#include "events/ladder/RankTierSlotUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Testing {
namespace {

using namespace Vask;

class RankTierUITest : public RewardsTest {
 protected:
  static Node& Screen() { return NodeOf("RankTierUI"); }
  /// Scrolls to the step with that id.
  static Node& Step(int id) {
    // Ids count from the bottom and cells from the top, so step 1 is the last cell. The scroll
    // comes first because CellOf throws for a cell that is out of view.
    const int index = ListOf("RankTierUI").Count() - id;
    ListOf("RankTierUI").ScrollTo(index);
    return CellOf("RankTierUI", index);
  }
  static void Stand(int points) {
    Me().pvpRankTierPoint_ = points;
    // The tier is derived from the points so that the two agree when the screen redraws; claims
    // are left alone.
    Me().pvpRankTier_ = Data().GetTierOfPoints(points);
    Screen().Get<RankTierUI>()->UpdateTier();
  }
};

TEST_F(RankTierUITest, StepsAreClaimedFromTheBottomAndOnce) {
  EXPECT_TRUE(IsShown("rankRedDot_"));
  Tap("LobbyBattleUI::OnRankTierButton");
  TapOn(Step(7));  // not reached
  TapOn(Step(2));
  Settle();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_EVENT_FIRST_PREV_GET_REWARD));

  for (int tap = 0; tap < 2; ++tap) Step(1).Get<RankTierSlotUI>()->OnSlotButton();
  Settle();
  TapOn(Step(1));
  Settle();
  EXPECT_EQ(Posts(&Api::tierRewardGainApi).size(), 2u);
  EXPECT_EQ(MarksOf(Step(1)), "check");
  EXPECT_EQ(MarksOf(Step(2)), "get");

  // Asks again for the claimed step without going through its cell; the mailbox must still hold
  // step 1's rewards just once.
  Screen().Get<RankTierUI>()->SendPvpRankTierRewardGain(10);
  Settle();
  EXPECT_EQ(MailedRewards(), Data().GetPvpTierReward(1)->TierReward1);
}

TEST_F(RankTierUITest, TheGaugeFollowsThePointsAndTheClaimsTheBestEver) {
  Tap("LobbyBattleUI::OnRankTierButton");
  const auto look = [](int id) {
    const Node& step = Step(id);
    return fmt::format("{} {} {}", step.Find("disableImg_")->IsActive() ? "shut" : "open",
                       step.Find("gageBarImg_")->Get<Image>()->GetFill(), MarksOf(step));
  };
  EXPECT_EQ(look(4), "open 1 get");
  EXPECT_EQ(look(6), "open 0.5 get");  // 145, between 130 and 160
  EXPECT_EQ(look(7), "shut 0 ");
  Stand(0);
  EXPECT_EQ(look(1), "open 0 get");  // the first step of the player's tier is always open
  EXPECT_EQ(look(6), "open 0 get");  // reached once, it stays open however the points fall
  EXPECT_EQ(look(7), "shut 0 ");
}

TEST_F(RankTierUITest, TheMarkerGoesOutWithTheLastClaim) {
  Tap("LobbyBattleUI::OnRankTierButton");
  TapOn(Step(1));
  Settle();
  EXPECT_TRUE(IsShown("rankRedDot_")) << "five more steps wait";
  for (int id = 2; id <= 6; ++id) {
    TapOn(Step(id));
    Settle();
  }
  EXPECT_EQ(MarksOf(Step(6)), "check");
  EXPECT_FALSE(IsShown("rankRedDot_"));
}

TEST_F(RankTierUITest, ShowsThePlayersOwnTier) {
  struct Case {
    int points;
    const char* label;
    float gauge;
    const char* icon;
  };
  // The gauge starts at the tier's lower bound, not at zero: 1975 of 2200 gives 0.25 because that
  // tier begins at 1900, and 75 of 300 is a quarter.
  for (const auto& [points, label, gauge, icon] :
       {Case{50, "50/100", 0.5f, "Tier/Pair0"}, Case{1975, "1975/2200", 0.25f, "Tier/Pair5"},
        Case{5090, "5090/5320", 0.5f, "Tier/Pair8"}, Case{9000, "MAX", 1, "Tier/Pair9"}}) {
    Stand(points);
    Lobby().lobbyBattleUI_->UpdateRankTierInfo();
    EXPECT_EQ(NodeOf("rankTierIcon_").Get<Image>()->GetPicture(), icon) << "on the battle tab";
    Tap("LobbyBattleUI::OnRankTierButton");
    EXPECT_EQ(TextIn(Screen(), "rankPointText_"), label);
    EXPECT_EQ(BarIn(Screen(), "tierGageBar_"), gauge);
    EXPECT_EQ(Screen().Find("tierIconImg_")->Get<Image>()->GetPicture(), icon) << points;
    // A tier has four steps, so tier 1 begins at step 5, the cell at Count() - 5. Nothing scrolls
    // here, so the screen has to open with that cell in view.
    const Node& firstStep = CellOf("RankTierUI", ListOf("RankTierUI").Count() - 1 - 4 * Me().pvpRankTier_);
    EXPECT_EQ(TextIn(firstStep, "tierNameText_"), TextIn(Screen(), "rankTierTitleText_"));
    Back();
  }
}

}  // namespace
}  // namespace Testing
