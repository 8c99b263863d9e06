/*
 * Checks the ranking and battle record screens, first with matches played through the server and
 * then with scripted rows. Play sends the requests of both players without any battle running, and
 * the client sees the outcome after a new login. The other tests script both ranking lists at
 * once, or hold replies, to see how tabs and seasons share and renew their data. SeasonsAsked
 * reads the requests back, which shows when a list was fetched and for which season.
 */
#include <fmt/format.h>

#include "engine/controls/RecyclingList.h"
#include "events/rankings/RankingUI.h"
#include "lobby/SubMenuUI.h"
#include "server/match/Matchmaker.h"
#include "support/Accounts.h"
#include "support/GameClient.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

// These values go to the server as the mode of a match, so they cannot be renumbered freely.
enum Mode { kDuel = 1, kCoop = 2 };
// Sent as the result of a duel, with 0 for a win. In a co-operative battle the same field holds
// the wave.
enum Outcome { kWin, kLoss };

/// A match as the game server sees it, whose host the battle server has seated. A result is an outcome, or the wave
/// reached.
void Play(Server::Matchmaker& matchmaker, Mode mode, const GameClient& host, int hostResult, const GameClient& guest,
          int guestResult) {
  const GameClient::Fields search = {{"mode", mode}, {"criticalDamage", 100}};
  const std::string hosted = host.Call(&Api::matchGameStartApi, search).String("matchID");
  // The host must be seated before the guest searches, so that the guest is given this match; the
  // second call returns the id used from here on.
  matchmaker.Come(hosted, host.userId_);
  const std::string match = guest.Call(&Api::matchGameStartApi, search).String("matchID");
  // Both sides ask about their opponent, and in co-operative mode also report the start, before
  // any result is sent.
  for (const auto& [player, other] : {std::pair(&host, &guest), std::pair(&guest, &host)}) {
    player->Call(&Api::matchUserInfoApi, {{"matchID", match}, {"matchUserID", other->userId_}});
    if (mode == kCoop) player->Call(&Api::coopGameStartApi, {{"matchID", match}});
  }
  // The two players report separately, each with their own result.
  for (const auto& [player, result] : {std::pair(&host, hostResult), std::pair(&guest, guestResult)}) {
    player->Call(&Api::matchGameResultApi,
                 {{"matchID", match}, {"mode", mode}, {"result", result}, {"gainWinerStar", 1}, {"gainLoserStar", 0}});
  }
}

class MatchListsTest : public LobbyJourney {
 protected:
  void Open(std::string_view button) {
    Tap("LobbyUI::OnSubMenu");
    TapAndSettle(fmt::format("SubMenuUI::{}", button));
  }
  void TapAndSettle(std::string_view handler) {
    Tap(handler);
    Settle();
  }
  static std::vector<std::string> Names() { return TextsOf("teams_/nickNameText_"); }

  std::vector<std::string> SeasonsAsked(Operation operation) const {
    std::vector<std::string> seasons;
    // A request without a season makes at() throw, which fails the test.
    for (const Fields& form : Posts(operation)) seasons.push_back(form.at("seasonID"));
    return seasons;
  }
  void ScriptRankings(std::string_view name, std::string_view deck = "1,2,3,4,5", int rows = 1) {
    std::string ranks;
    for (int rank = 1; rank <= rows; ++rank) {
      // A row carries the fields of both lists: one name and deck for duels, two of each for
      // co-operative battles. One script therefore serves both tabs.
      ranks += fmt::format(R"({0}{{"rank":{1},"nickName":"{2}","score":9,"teamDeck":"{3}","wave":7,
          "nickName1":"{2}","teamDeck1":"{3}","nickName2":"Friend","teamDeck2":""}})",
                           rank > 1 ? "," : "", rank, name, deck);
    }
    for (const Operation list : {&Api::pvpRankListApi, &Api::coopRankListApi}) {
      Script(list, R"({"result":0,"ranks":[)" + ranks + "]}");
    }
  }
};

TEST_F(MatchListsTest, TwoWhoPlayedEachOtherAreInTheRankingsAndTheRecords) {
  const std::string login = Data().ApiUrl(&Api::LoginApi);
  // The login address without its path leaves the server's base address, which the two clients
  // share.
  GameClient me(login.substr(0, login.size() - Data().systemInfo_g.LoginApi.size()));
  // Copied before the account is filled in, so the rival takes over the address and then joins
  // with an account of its own.
  GameClient rival = me;
  me.userId_ = Data().userID_g;
  me.token_ = Data().loginToken_g;
  rival.Join("Rival", 1);
  Server::Matchmaker& matchmaker = ServerOf(GetPilot().GetGame()).GetMatchmaker();
  for (const auto& id : {me.userId_, rival.userId_}) matchmaker.BeginSearch(id);
  Play(matchmaker, kDuel, me, kLoss, rival, kWin);
  Play(matchmaker, kDuel, me, kLoss, rival, kWin);
  // The rival ends with two wins to one and ranks first. The records show the latest match on top,
  // hence Win, Loss, Loss.
  Play(matchmaker, kDuel, me, kWin, rival, kLoss);
  Play(matchmaker, kCoop, me, 17, rival, 17);
  RestartAndLogIn();

  TapAndSettle("LobbyBattleUI::OnRankUIButton");
  EXPECT_THAT(Names(), ElementsAre("Rival", "Newcomer"));
  EXPECT_GT(Me().pvpRankTierPoint_, 0);
  EXPECT_EQ(TextsOf("rankPointText_").back(), std::to_string(Me().pvpRankTierPoint_));
  // Two rows with a full deck of five cards each.
  EXPECT_EQ(Views("cardSlots_").size(), 10u);
  EXPECT_EQ(TextOf("myPvpRankingText_"), "2");
  TapAndSettle("RankingUI::OnCoopTab");
  EXPECT_THAT(Names(), testing::UnorderedElementsAre("Rival", "Newcomer"));
  EXPECT_EQ(TextOf("waveText_"), "17");
  EXPECT_FALSE(IsShown("myPvpRankSlot_"));
  Back();

  Open("OnBattleRecodeButton");
  Shot("records-duels");
  EXPECT_THAT(TextsOf("winLoseText_"), ElementsAre("Win", "Loss", "Loss"));
  EXPECT_THAT(Names(), ElementsAre("Rival", "Rival", "Rival"));
  Tap("PvpRecodeListSlotControl::OnReportButton");
  EXPECT_EQ(Toast(), "Not available yet.");
  for (const char* tab : {"OnCoopTab", "OnPvpTab", "OnCoopTab"}) TapAndSettle(fmt::format("BattleRecodeUI::{}", tab));
  Shot("records-coop");
  EXPECT_THAT(Names(), ElementsAre("Newcomer", "Rival"));
  // The tabs were switched three times, yet each list was fetched once; going back to a tab reuses
  // its rows.
  EXPECT_EQ(Posts(&Api::pvpLogListApi).size(), 1u);
  EXPECT_EQ(Posts(&Api::coopLogListApi).size(), 1u);
}

TEST_F(MatchListsTest, TheArrowsStayWithinTheSeasonsAndWaitForEachReply) {
  Me().seasonIndex_ = 3;
  Script(&Api::pvpRankListApi, R"({"result":4})");
  Open("OnRankButton");
  // Result 4 brings no message, unlike the result 1 scripted further down.
  EXPECT_EQ(Toast(), "");
  TapAndSettle("RankingUI::OnSeasonRightButton");
  HoldRequests(true);
  Tap("RankingUI::OnSeasonLeftButton");
  // The second tap falls while the first reply is held and is dropped, so the season is 2 and not
  // 1.
  Tap("RankingUI::OnSeasonLeftButton");
  HoldRequests(false);
  Settle();
  EXPECT_EQ(TextOf("seasonIndexText_"), "Season 2");

  Script(&Api::pvpRankListApi, R"({"result":1})");
  // From season 2 this goes to 1, stays there at the second Left, and returns to 2. The Right
  // tapped earlier in season 3, the current one, likewise sent nothing.
  for (const char* way : {"Left", "Left", "Right"}) TapAndSettle(fmt::format("RankingUI::OnSeason{}Button", way));
  EXPECT_THAT(Toast(), testing::EndsWith(" : 1"));
  EXPECT_THAT(SeasonsAsked(&Api::pvpRankListApi), ElementsAre("3", "2", "1", "2"));
}

TEST_F(MatchListsTest, AChangeOfSeasonRenewsTheOtherTabToo) {
  Me().seasonIndex_ = 13;
  ScriptRankings("Now");
  Open("OnRankButton");
  EXPECT_TRUE(ShowsText("The Yellow Sky"));
  TapAndSettle("RankingUI::OnCoopTab");
  ScriptRankings("Then");
  TapAndSettle("RankingUI::OnSeasonLeftButton");
  EXPECT_THAT(Names(), ElementsAre("Then", "Friend"));
  // This tab was filled with the rows of season 13 before the change was made on the other tab, so
  // showing them again would be wrong.
  TapAndSettle("RankingUI::OnPvpTab");
  EXPECT_THAT(Names(), ElementsAre("Then"));

  ScriptRankings("Now");
  TapAndSettle("RankingUI::OnSeasonRightButton");
  TapAndSettle("RankingUI::OnCoopTab");
  EXPECT_THAT(Names(), ElementsAre("Now", "Friend"));
  // The visit, the step back and the return ask for this list once each.
  EXPECT_THAT(SeasonsAsked(&Api::coopRankListApi), ElementsAre("13", "12", "13"));
}

TEST_F(MatchListsTest, ALateReplyDoesNotShowOverTheOtherTab) {
  for (const auto& [button, screen] :
       {std::pair("OnRankButton", "RankingUI"), std::pair("OnBattleRecodeButton", "BattleRecodeUI")}) {
    SCOPED_TRACE(screen);
    Open(button);
    HoldRequests(true);
    Tap(fmt::format("{}::OnCoopTab", screen));
    // The co-operative list has been asked for but its reply is held, so it arrives when the duel
    // tab is already in front.
    Tap(fmt::format("{}::OnPvpTab", screen));
    HoldRequests(false);
    Settle();
    EXPECT_TRUE(IsShown("pvpScroll_/empty"));
    EXPECT_FALSE(IsShown("coopScroll_"));
    Back();
  }
}

TEST_F(MatchListsTest, AShortOrOddDeckLeavesItsSlotsEmpty) {
  // The number beside a deck is how many cards show: seven entries are cut to five, an empty entry
  // takes no slot, and in the last deck just 1 and 2 remain of six entries.
  const std::pair<const char*, size_t> decks[] = {
      {"1,2,3,4,5,6,7", 5}, {"1,,2", 2}, {"", 0}, {"1,-4,x,99999999999,777777,2", 2}};
  for (const auto& [deck, cards] : decks) {
    ScriptRankings("Odd", deck);
    Open("OnRankButton");
    EXPECT_THAT(Names(), ElementsAre("Odd"));
    EXPECT_EQ(Views("cardSlots_").size(), cards) << deck;
    Back();
  }
}

TEST_F(MatchListsTest, AThousandRowsHoldOnlyTheCellsInView) {
  ScriptRankings("Many", "1,2,3,4,5", 1000);
  Open("OnRankButton");
  Node& screen = Lobby().subMenuUI_->rankingUI_->GetNode();
  RecyclingList& list = *screen.GetAllInChildren<RecyclingList>().front();
  for (const int row : {3, 500, 999}) {
    list.ScrollTo(row);
    Tick();
    // Rows count from 0 and ranks from 1, so row 999 shows rank 1000, the last one.
    EXPECT_THAT(TextsOf("rankingText_"), testing::Contains(std::to_string(row + 1)));
  }
  // The cells are reused while scrolling: after jumps across a thousand rows the list holds no
  // more than seven.
  EXPECT_LE(list.Content().Children().size(), 7u);
}

}  // namespace
}  // namespace Testing
