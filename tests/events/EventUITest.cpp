/*
 * Checks the event screen: its gold milestones, the progress bar above them and the buff event on
 * its second tab. The screen asks the server for its lists when it opens, so the tests script a
 * reply first and then open it anew. Milestone slots are pressed through their handlers, and the
 * effects are read from requests, mails, toasts and the client's data.
 */
#include "events/EventUI.h"
#include "events/RewardsTest.h"
#include "events/milestones/CashEventSlotItemControl.h"

namespace Testing {
namespace {

using namespace Vask;

class EventUITest : public RewardsTest {
 protected:
  // Closes everything first, so that a repeated call really opens the screen again and fetches the
  // list once more.
  void Open() {
    CloseScreens();
    Ask("LobbyBattleUI::OnEventUIButton");
  }
  static Node& Screen() { return NodeOf("EventUI"); }
  // Ids count from 1 and the slots from 0. An id without a slot throws instead of reading past the
  // end.
  static CashEventSlotItemControl& Milestone(int id) {
    return *Screen().GetAllInChildren<CashEventSlotItemControl>().at(id - 1);
  }
};

TEST_F(EventUITest, MilestonesAreClaimedInOrderAndOnce) {
  Open();
  EXPECT_EQ(TextOf("EventUI/panel/eventSlots_/progressText_"), "Progress : 650 Gold");
  Milestone(2).OnFreeSlotButton();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_EVENT_FIRST_PREV_GET_REWARD));

  // Each milestone is pressed twice before the reply, and the first once more after it was paid.
  // The notice stays until the third is claimed, as 650 gold does not reach the fourth; hence
  // three requests in all.
  for (const int id : {1, 1, 2, 3, 4}) {
    EXPECT_EQ(IsShown("cashEventNotice_"), id <= 3);
    Milestone(id).OnFreeSlotButton();
    Milestone(id).OnFreeSlotButton();
    Settle();
  }
  EXPECT_EQ(Posts(&Api::cashEventRewardGainApi).size(), 3u);
  EXPECT_EQ(MarksOf(Milestone(3).GetNode()) + " " + MarksOf(Milestone(4).GetNode()), "check lock");
  TickSeconds(0.2f);
  // The list is 5000 wide for 12 milestones, so with three claimed it has scrolled to 1250.
  EXPECT_FLOAT_EQ(Screen().GetInChildren<ScrollView>()->Offset(), 3 * 5000 / 12.0f);

  // Sends the request past the checks of the button, so it is the server that refuses the second
  // payment.
  Milestone(1).SendCashEventRewardGain(1);
  Settle();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NETWORK_ERROR) + " : 1");
  EXPECT_EQ(MailedRewards().size(), 3u);

  Tap("EventUI::GotoShopUI");
  TickSeconds(1);
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  EXPECT_TRUE(View("ShopUI").onScreen);
}

TEST_F(EventUITest, TheBarGivesEachMilestoneAnEqualShare) {
  struct Case {
    int gold;
    float twelfths;
    const char* label;
  };
  Open();
  // The bar is not linear in gold: 50 is half of the first share, and 700 is three shares and a
  // quarter. The marker then stands at 3.25 * 400 - 2520 = -1220. Beyond 70000 the bar stays full
  // and the label changes to MAX; below zero the bar stays empty but the label shows the number.
  for (const auto& [gold, twelfths, label] : {Case{0, 0, "0"}, Case{50, 0.5f, "50"}, Case{700, 3.25f, "700"},
                                              Case{70000, 12, "70000"}, Case{70001, 12, "MAX"}, Case{-5, 0, "-5"}}) {
    Me().eventTotalCashGold_ = gold;
    Screen().Get<EventUI>()->UpdateUI();
    EXPECT_FLOAT_EQ(BarIn(Screen(), "cashEventProgressBar_"), twelfths / 12) << gold;
    EXPECT_NEAR(Screen().Find("currentBar_")->Position().x, twelfths * 400 - 2520, 0.01f);
    EXPECT_EQ(TextIn(Screen(), "currentBarText_"), label);
  }
}

TEST_F(EventUITest, OnlyASuccessfulListChangesTheRunningBuff) {
  Script(&Api::buffEventListApi,
         R"({"result":0,"buffEvents":[{"buffID":1,"expiryTime":50},{"buffID":2,"expiryTime":90}]})");
  Open();
  EXPECT_THAT(Posts(&Api::buffEventListApi), testing::ElementsAre(testing::IsEmpty()));
  // The last reply reports success but its entry has no fields, so it must count as a failure and
  // leave buff 2 running.
  for (const char* failure : {R"({"result":1})", R"({"result":10})", R"({"result":0,"buffEvents":[{}]})"}) {
    Script(&Api::buffEventListApi, failure);
    Open();
    EXPECT_EQ(Data().buffEventId_g, 2) << failure;
  }
  Tap("EventUI::OnEvent2Tab");
  EXPECT_EQ(Views("buffCardControls_").size(), 3u);
  EXPECT_EQ(Views("buffNameTexts_")[1].text, "Critical Damage");
  EXPECT_EQ(Views("buffValueTexts_")[1].text, "+50%");

  // Unlike the failures above, a successful reply with an unknown buff or without a list means
  // that no event is running, and clears the old one.
  for (const char* none : {R"({"result":0,"buffEvents":[{"buffID":999,"expiryTime":50}]})", R"({"result":0})"}) {
    Script(&Api::buffEventListApi, none);
    Open();
    Tap("EventUI::OnEvent2Tab");
    EXPECT_EQ(TextOf("buffEventDescText_"), LocalText(DataMgr::TEXT_NONE_EVENT));
    EXPECT_FALSE(IsShown("buffSlot_"));
  }
  EXPECT_EQ(Data().buffEventRemainTime_g, 0);
}

}  // namespace
}  // namespace Testing
