/*
 * Opens the mailbox with chosen rewards and follows claims from the tapped cell to the server and
 * back into the player's balance, the list and the red markers. OpenWith logs in an account with 5
 * gold and 7 silver, which the expected sums build on. ScriptMails and Script put fixed replies in
 * place of the server's, for mails and failures that need exact contents. HoldRequests keeps a
 * reply from arriving while a test taps again or changes the list.
 */
#include <fmt/format.h>

#include "engine/input/Control.h"
#include "events/mail/MailUI.h"
#include "support/Accounts.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;
using testing::EndsWith;

// Rows of the reward table
constexpr int kTenGold = 1000010;
constexpr int kTwentyGold = 1000020;
constexpr int kSilver300 = 2000300;
constexpr int kCardOfGeneral1 = 3000101;
constexpr int kFortyTickets = 5000040;
constexpr int kBronzeBox = 6000101;
constexpr int kTenWeiTokens = 100000010;
constexpr int kThreeRareCards = 201000003;

// The cells share this handler, and a plain Tap on it reaches the mail at the top of the list.
constexpr const char* kClaim = "MailListItemSlotControl::OnGetButton";

class MailTest : public LobbyJourney {
 protected:
  // Does nothing, so that each test starts the game through OpenWith with its own mails.
  void SetUp() override {}

  /// The box lists the last of them first.
  void OpenWith(const std::vector<int>& rewards) {
    SetUpWith({.gold = 5, .silver = 7, .mail = rewards});
    EXPECT_EQ(IsShown("mailRedDot_"), !rewards.empty());
    Open();
  }
  void Open() {
    Tap("LobbyUI::OnMailButton");
    Settle();
  }
  void ScriptMails(std::string_view mails) {
    // Doubled braces are literal ones to fmt; the single pair takes the mails, joined by commas.
    Script(&Api::mailListApi, fmt::format(R"({{"result":0,"mails":[{}]}})", mails));
    Lobby().mailUI_->SendMailList();
    Settle();
  }
  // The date is the number of seconds left, not a point in time. Without rewards the mail carries
  // an empty list.
  static std::string Mail(int id, int64_t seconds, std::string_view rewards = "") {
    return fmt::format(R"({{"mailID":{},"type":0,"content":"Gift","date":{},"rewards":[{}]}})", id, seconds, rewards);
  }
  static bool CanClaimAll() {
    return Lobby().GetNode().Find("allGetButton_")->Get<Engine::Control>()->IsInteractable();
  }
  static std::vector<std::string> Counts() { return TextsOf("MailCell/rewardSlot_/cntText_"); }
  static int CardCount() {
    int count = 0;
    // Copies are added up, so a second copy of a card already owned counts as a gain.
    for (const CardPtr& card : Me().myHaveCardDeckList) count += card->haveCnt;
    return count;
  }
};

TEST_F(MailTest, EachClaimPaysAndTheLastPutsOutTheMarkers) {
  OpenWith({kTenWeiTokens, kFortyTickets, kSilver300, kTenGold});
  EXPECT_THAT(Counts(), ElementsAre("10", "300", "40", "10"));
  Tap(kClaim);
  Settle();
  EXPECT_EQ(TextOf("cashGoldText_"), "15");
  EXPECT_THAT(Counts(), ElementsAre("300", "40", "10"));
  EXPECT_TRUE(IsShown("mailRedDot_") && IsShown("mailSubRedDot_"));
  EXPECT_FALSE(IsShown("mailScrollControl_/empty"));

  // The remaining three pay 300 silver on top of 7, 40 tickets and 10 tokens, in that order.
  for (int left = 3; left > 0; --left) {
    Tap(kClaim);
    Settle();
  }
  EXPECT_EQ(TextOf("moneySilverText_"), "307");
  EXPECT_EQ(Me().gotchaTicketCnt_, 40);
  EXPECT_EQ(Me().myToken_[0], 10);
  EXPECT_TRUE(ShowsText("Your mailbox is empty."));
  EXPECT_FALSE(IsShown("mailRedDot_") || IsShown("mailSubRedDot_"));
  EXPECT_FALSE(CanClaimAll());
  // Calls the handler directly, as the button is disabled by now; an empty box must send no
  // request.
  Lobby().mailUI_->OnAllGetButton();
  Settle();
  EXPECT_TRUE(Posts(&Api::mailAllGainApi).empty());

  ScriptMails(Mail(7, 60));
  EXPECT_TRUE(CanClaimAll()) << "mail came while the box was open";
}

TEST_F(MailTest, ClaimAllTellsOfTheMoneyAndLeavesTheRest) {
  OpenWith({kTenGold, kFortyTickets, kSilver300, kTwentyGold});
  HoldRequests(true);
  Tap("MailUI::OnAllGetButton");
  Tap("MailUI::OnAllGetButton");
  HoldRequests(false);
  Settle();
  // The second tap came while the first request was still held, and it must not send another.
  EXPECT_EQ(Posts(&Api::mailAllGainApi).size(), 1u);
  EXPECT_TRUE(ShowsText("30 Gold received.\n300 Silver received."));
  // 5 and the two gifts of 10 and 20 make 35 gold. The tickets are neither paid nor named in the
  // message, and their mail stays.
  EXPECT_EQ(TextOf("cashGoldText_"), "35");
  EXPECT_EQ(TextOf("moneySilverText_"), "307");
  Back();
  EXPECT_THAT(Counts(), ElementsAre("40"));

  Tap("MailUI::OnAllGetButton");
  Settle();
  EXPECT_FALSE(IsShown("PopupControlUI"));
}

TEST_F(MailTest, AClaimSentTwicePaysOnce) {
  OpenWith({kTenGold});
  // A copy, because the claim takes the mail out of the list and the same mail is sent again
  // below.
  const MailData mail = Data().myMailList_g.at(0);
  HoldRequests(true);
  Tap(kClaim);
  TickSeconds(1.5f);  // the cell is filled anew meanwhile
  Tap(kClaim);
  HoldRequests(false);
  Settle();
  EXPECT_EQ(Posts(&Api::mailGainApi).size(), 1u);

  // Goes past the client's own guard, so here the server has to refuse the second claim; the login
  // afterwards shows 15 gold, paid once.
  Lobby().mailUI_->SendMailGain(mail);
  Settle();
  EXPECT_THAT(Toast(), EndsWith(" : 1"));
  RestartAndLogIn();
  EXPECT_EQ(TextOf("cashGoldText_"), "15");
}

TEST_F(MailTest, AReplyRemovesTheMailThatWasClaimedWhateverItsCellShowsByThen) {
  OpenWith({kTenGold, kTwentyGold});
  HoldRequests(true);
  Tap(kClaim);
  // The claim was for the 20 gold at the top. After the swap that cell shows the 10 gold, so
  // removing whatever the cell shows, or the first entry, would drop the wrong mail.
  std::swap(Data().myMailList_g[0], Data().myMailList_g[1]);
  Lobby().mailUI_->ResetScroll();
  HoldRequests(false);
  Settle();
  EXPECT_EQ(Me().cashGold_, 25);
  EXPECT_THAT(Counts(), ElementsAre("10"));
}

TEST_F(MailTest, CardsAndBoxesJoinTheCollectionAndOpenTheirScreens) {
  OpenWith({kBronzeBox, kThreeRareCards, kCardOfGeneral1});
  // The last reward given is listed first, so the single card and the three rare cards lead to the
  // result screen, and the bronze box to the confirm screen.
  for (const char* screen : {"CardDrawResultUI", "CardDrawResultUI", "CardDrawConfirmUI"}) {
    const int cards = CardCount();
    Tap(kClaim);
    Settle();
    EXPECT_GT(CardCount(), cards);
    EXPECT_EQ(Lobby().TopPopupUI()->ClassName(), screen);
    Back();
  }
  EXPECT_TRUE(Me().IsMyCardDeck(1));
}

TEST_F(MailTest, TimesCountDownOpenOrNotAndStopAtZero) {
  OpenWith({});
  // 90,100 seconds are 1 day, 1 hour and 100 seconds; 3,602 are just over an hour, so that text
  // changes its form within the five seconds ticked below.
  ScriptMails(Mail(1, 90'100) + "," + Mail(2, 3602) + "," + Mail(3, 2));
  EXPECT_EQ(TextsOf("stateText_").at(1), "Time left : 0d 1h");
  const int64_t before = Data().myMailList_g[1].date_;
  TickSeconds(5);
  // Five seconds on, the minutes read 59, which is 3,540 seconds. From 3,602 that leaves 3,602 - 5
  // - 3,540 = 57, hence the 3,545. The third mail had 2 seconds and stays at zero.
  EXPECT_THAT(
      TextsOf("stateText_"),
      ElementsAre("Time left : 1d 1h", fmt::format("Time left : 00:59:{}", before - 3545), "Time left : 00:00:00"));
  Back();
  TickSeconds(3);
  EXPECT_NEAR(Data().myMailList_g[1].date_, before - 8, 1);
}

TEST_F(MailTest, AnErrorKeepsTheListAndTheClaimCanBeTriedAgain) {
  OpenWith({kTenGold});
  // The second reply reports success but lacks fields. It must be refused as a whole, so its 999
  // gold may not reach the balance.
  for (const char* failure : {R"({"result":7})", R"({"result":0,"cashGold":999,"mails":[{"mailID":1}]})"}) {
    SCOPED_TRACE(failure);
    ForgetPosts();
    Script(&Api::mailListApi, failure);
    Script(&Api::mailGainApi, failure);
    Back();
    Open();
    Tap(kClaim);
    Settle();
    EXPECT_EQ(Posts(&Api::mailGainApi).size(), 1u);
    EXPECT_NE(Toast(), "");
    EXPECT_THAT(Counts(), ElementsAre("10"));
    EXPECT_EQ(Me().cashGold_, 5);
  }

  // Unlike the failures above, result 1 for the list empties the box, yet the marker stays lit.
  Script(&Api::mailListApi, R"({"result":1})");
  Back();
  Open();
  EXPECT_TRUE(ShowsText("Your mailbox is empty."));
  EXPECT_TRUE(IsShown("mailRedDot_"));
}

TEST_F(MailTest, OnlyAKnownFirstRewardIsShownAndAMailWithoutOneCanBeClaimed) {
  OpenWith({});
  const auto line = [](int type, int id, int count) {
    return fmt::format(R"({{"rewardType":{},"rewardId":{},"rewardCount":{},"rewardGain":0}})", type, id, count);
  };
  ScriptMails(Mail(1, 99) + "," + Mail(2, 99, line(-1, 424242, 3)) + "," +
              Mail(3, 99, line(1, 0, 500) + "," + line(2, 0, 9)));
  // The three mails have no reward, one of an unknown type, and two rewards; a count appears just
  // for the last, and from its first reward.
  EXPECT_EQ(Views("MailCell").size(), 3u);
  EXPECT_THAT(Counts(), ElementsAre("500"));

  MyQuestData& silverQuest = Data().myAchieve_g.myDayQuestList_.emplace_back(
      MyQuestData::Of({.conditionType = MissionType::SilverGetCnt, .conditionValue1 = 1000}));
  // The player holds 7 silver, so this reply is a gain of 4,294,967,297, one more than 32 bits can
  // count. The quest stops at its goal of 1,000.
  Script(&Api::mailGainApi, R"({"result":0,"stamina":3,"cashGold":5,"moneySilver":4294967304,"gotchaTicket":0,
      "weiRoyalLetter":0,"shuRoyalLetter":0,"wuRoyalLetter":0,"hanRoyalLetter":0,"otherRoyalLetter":0,
      "suppressionCertificate":0,"essenceOfPublicSentiment":0})");
  for (const size_t left : {2u, 1u}) {
    Tap(kClaim);
    Settle();
    EXPECT_EQ(Views("MailCell").size(), left);
  }
  EXPECT_EQ(Me().moneySilver_, 4'294'967'304);
  EXPECT_EQ(silverQuest.currentProgress_, 1000);  // cut to 32 bits, the gain would be 1
  EXPECT_EQ(TextOf("historyStaminaText_"), "3/10");
}

}  // namespace
}  // namespace Testing
