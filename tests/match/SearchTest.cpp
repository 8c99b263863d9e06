/*
 * Drives the lobby's quick match search inside the test's own process and checks how it ends: in a
 * battle with a peer, in a battle with the computer, or with a toast back in the lobby. A search
 * reads the server list and other state from the global `Data()`, so a test arranges that and any
 * scripted replies before it taps. One fixture points the game at a battle server that turns it
 * away, another plays both servers and feeds messages straight to the game. On top of the latter,
 * a table of waits checks that each ends in time.
 */
#include "battle/BattleMainMgr.h"
#include "core/net/VaskNetworkManager.h"
#include "match/FakeBattleServer.h"
#include "match/PvpNetworkManager.h"
#include "server/match/BattleServer.h"
#include "server/match/Matchmaker.h"
#include "support/Accounts.h"
#include "support/LobbyJourney.h"
#include "support/QuietCrowd.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Vask;

// Serves as the reply for the peer's profile and for the computer's alike. A `result` of 0 is
// success; the tests refuse a call with 77.
constexpr const char* kProfile = R"({"result":0,"pvpRankPoint":7,"accountLevel":2,"nickName":"Rival","nation":1,
  "criticalDamage":150,"teamDeck":[{"id":51,"class":3,"awakenLevel":0},{"id":30,"class":1,"awakenLevel":0},
  {"id":168,"class":1,"awakenLevel":0},{"id":115,"class":1,"awakenLevel":0},{"id":156,"class":1,"awakenLevel":0}]})";
// The inner quotes belong to the value: a user id stands in a packet as a JSON string, while seeds
// and bosses are bare numbers.
constexpr const char* kPeer = R"("42")";

class Search : public LobbyJourney {
 protected:
  void TapQuickMatch(bool coop = false) {
    Tap(coop ? "LobbyBattleUI::OnCoopButton" : "LobbyBattleUI::OnPvpButton");
    Tap("BattleModeUI::OnPlayQuickButton");
  }

  static BattleMainMgr& Battle() { return *BattleMainMgr::Instance(); }

  // Needs the game over screen to be up. It ends with no screen left over the lobby, so that
  // another search can be tapped at once.
  void ReturnToLobby() {
    Tap("GameOverUI::OnCloseButton");
    TickSeconds(2);
    Shot("result");
    Tap("BattleUI::OnGoLobby");
    WaitForLobby();
    CloseScreens();
  }
};

TEST_F(Search, APlayerAloneGetsTheComputerAfterFiveSecondsAndIsPaid) {
  const std::int64_t silver = Me().moneySilver_;
  TapQuickMatch();
  // From the moment that the master is in the room.
  TickUntil([] { return !Data().matchID_g.empty(); });
  TickSeconds(1);
  Shot("search");
  // Five seconds are 300 ticks at 60 a second, and the second spent before the picture has used up
  // 60 of them.
  EXPECT_NEAR(TickUntil([] { return Data().bPvpBotMode_g; }), 240, 1);
  TickUntilScene("SceneBattle");
  TickSeconds(2);
  Shot("opponent");
  EXPECT_TRUE(ShowsText(Data().enemyNickName_));
  TickUntil([] { return Battle().bStart_; });
  // Ends the battle at once, as a win for the player. It has to wait for the start.
  Battle().HitToCastle(3, false);
  TickUntilShown("GameOverUI");

  EXPECT_THAT(Me().pvpRankTierPoint_, AllOf(Ge(25), Le(40)));
  EXPECT_EQ(Me().moneySilver_, silver + 200);
  // The client's copy of the points must agree with what the server has stored, so the account is
  // read from the server itself.
  WithAccount(ServerOf(GetPilot().GetGame()), Me().myNickName_, [](Server::Player& player) {
    EXPECT_EQ(player.rankPoints, Me().pvpRankTierPoint_);
    EXPECT_EQ(player.wins, 1);
  });

  // The same link serves the next search.
  TickSeconds(3);
  ReturnToLobby();
  const int stamina = Me().coopStamina_;
  TapQuickMatch(true);
  TickUntilScene("SceneBattle");
  EXPECT_TRUE(Data().bPvpBotMode_g && Data().bCooperationMode_g);
  EXPECT_EQ(Me().coopStamina_, stamina - 1);
}

TEST_F(Search, AReplayOfAMatchWithTheComputerNamesThatComputerAndLeavesByItsFlag) {
  TapQuickMatch();
  TickUntilScene("SceneBattle");
  TickSeconds(2);
  const std::string opponent = Data().enemyNickName_;
  const int nation = Data().pickEnemyNation_g;
  ASSERT_EQ(TextOf("pvpEnemyNickName_"), opponent);
  TickUntil([] { return Battle().bStart_; });
  Battle().HitToCastle(3, false);
  TickUntilShown("GameOverUI");
  TickSeconds(3);
  ReturnToLobby();

  // Both values are made to differ from those of the match, or the checks below would pass even if
  // the replay set neither. The remainder keeps the nation in range: after the last one comes 0.
  Data().enemyNickName_ = "Someone Later";  // as another match would leave it
  Data().pickEnemyNation_g = (nation + 1) % NationType::MAX;
  Tap("LobbyUI::OnGoReplay");
  TickUntilScene("SceneBattle");
  TickSeconds(2);
  ASSERT_TRUE(IsShown("replayUI_"));
  EXPECT_EQ(TextOf("pvpEnemyNickName_"), opponent);
  EXPECT_EQ(Data().pickEnemyNation_g, nation);

  // Clears the calls of the match itself, whose result was rightly posted, so that only those made
  // on leaving the replay count.
  ForgetPosts();
  Tap("BattleUI::OnSerrenderButton");
  // In a live duel this button asks for confirmation first; in a replay it leaves directly.
  EXPECT_FALSE(IsShown("PopupControlUI"));
  TickUntilScene("SceneLobby");
  EXPECT_TRUE(PostedInOrder({}, {&Api::matchGameResultApi}));
}

TEST_F(Search, ARefusedStartOrComputerEndsTheSearch) {
  for (const Operation refused : {&Api::matchGameStartApi, &Api::matchAIUserInfoApi}) {
    // Lifts the refusal of the first round. In the second the start must succeed again, or the
    // search would never get as far as asking for the computer.
    Unscript(&Api::matchGameStartApi);
    Script(refused, R"({"result":77})");
    TapQuickMatch();
    TickUntil([] { return !Toast().empty(); });
    EXPECT_THAT(Toast(), EndsWith(" : 77"));
    EXPECT_FALSE(IsShown("BattleSearchUI"));
    // Longer than the five seconds after which a lone player gets the computer, so a fallback
    // still pending would show itself here.
    TickSeconds(6);
    EXPECT_EQ(Scene(), "SceneLobby");
    EXPECT_TRUE(CanTap("LobbyBattleUI::OnPvpButton"));
  }
}

TEST_F(Search, TheBuiltInServerAnswersByTheNextTick) {
  for (int search = 0; search < 50; ++search) {
    ForgetPosts();
    PvpNetworkManager::Instance().OnPvpBattleStart();
    // The first search also has to connect.
    ASSERT_EQ(TickUntil([] { return !VaskNetworkManager::Instance()->IsIdle(); }), search == 0 ? 2 : 1);
    Settle();
    PvpNetworkManager::Instance().OnCancelMatch();
  }
}

/// The game is told of a battle server of the test's own in place of the built-in one, which turns it away. The
/// game server is the built-in one.
class RefusedLink : public Search, public WithParamInterface<bool> {
 protected:
  // Replaces the whole list, so the built-in battle server is not left as a second choice. Call it
  // before the search is tapped.
  static void Announce(int port) { Data().pvpServerList_ = {{1, "127.0.0.1", port}}; }

  /// Searches, and expects a battle with the computer, which the game server was asked for.
  void ExpectTheComputer() {
    ForgetPosts();
    TapQuickMatch();
    TickUntilScene("SceneBattle");
    EXPECT_TRUE(Data().bPvpBotMode_g);
    EXPECT_FALSE(Data().bPvpMode_g);
    EXPECT_TRUE(PostedInOrder({&Api::matchGameStartApi, &Api::matchAIUserInfoApi},
                              {&Api::matchGameStartApi, &Api::matchUserInfoApi, &Api::matchAIUserInfoApi}));
  }

  // A member, so it outlives the battle servers that the tests build on it as locals.
  Server::Matchmaker matchmaker_;
};

INSTANTIATE_TEST_SUITE_P(, RefusedLink, Bool(),
                         [](const auto& run) { return run.param ? "NothingListens" : "EveryPlaceIsInAMatch"; });

TEST_P(RefusedLink, GivesThePlayerTheComputer) {
  const bool nothingListens = GetParam();
  const ClosedPort closed;
  // Two places in all, which the host and the guest below take up. Port 0 lets the system pick a
  // free one. Both cases set up the full server, and the parameter only picks the port that the
  // game is told.
  Server::BattleServer full(matchmaker_, "127.0.0.1", 0, {.links = 2});
  Wire host(full.Port(), "127.0.0.2");
  Wire guest(full.Port(), "127.0.0.2");
  host.Write("200000000001");
  guest.Write("200000000002");
  ASSERT_EQ(host.ReadMessage() + guest.ReadMessage(), ",0,welcome@,0,welcome@");
  // The message that joins a room: with the id `r`, it is `,1,r@`.
  const std::string join = ",1," + matchmaker_.Enter("200000000001", Server::MatchMode::Duel).id + "@";
  host.Write(join);
  // The guest is sent to the host once the server's thread has read the host's join.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Measured in real time, not in ticks, since the server works in its own thread. Each try enters
  // the guest again, and an empty `guest` means that the host is not yet known to be waiting.
  while (matchmaker_.Enter("200000000002", Server::MatchMode::Duel).guest.empty())
    ASSERT_LT(std::chrono::steady_clock::now(), end);
  guest.Write(join);
  // Proof that the two are in a match. Only then are both places held by links that do not make
  // way for the game's.
  ASSERT_EQ(host.ReadMessage(), ",1,200000000002@");

  Announce(nothingListens ? closed.Port() : full.Port());
  ExpectTheComputer();
}

TEST_F(RefusedLink, ClosedWhileTheMasterWaitsGivesTheComputerAtOnce) {
  Server::BattleServer server(matchmaker_, "127.0.0.1", 0, {.linksFromOneAddress = 2});
  Announce(server.Port());
  TapQuickMatch();
  TickUntil([] { return !Data().matchID_g.empty(); });
  // Two newer links from the game's address, whose quietest the game's is, and it makes way.
  QuietCrowd crowd(server.Port());
  crowd.Join(2, "127.0.0.1");
  ASSERT_EQ(crowd.Answered(), 2u);
  // Under a second, where the wait for a guest takes five, so it is the lost link that brings the
  // computer.
  EXPECT_LT(TickUntil([] { return Data().bPvpBotMode_g; }), Engine::Time::TicksFor(1));
  TickUntilScene("SceneBattle");
  EXPECT_FALSE(Data().bPvpMode_g);
}

/// The test plays both servers and the peer, user 42.
class Handshake : public Search {
 protected:
  /// Scripts the game server's replies to a search.
  void ScriptReplies(std::string_view otherUser, std::string_view matchId = "m1") {
    // A `matchUserID` of "0" means that nobody is in the room yet, which makes the game its
    // master. Any other id is the host's, and the game joins as the guest.
    Script(&Api::matchGameStartApi,
           fmt::format(R"({{"result":0,"matchID":"{}","matchUserID":"{}"}})", matchId, otherUser));
    Script(&Api::matchUserInfoApi, kProfile);
    Script(&Api::matchAIUserInfoApi, kProfile);
  }

  /// Searches as far as the login on the link, which the battle server has not yet welcomed.
  void LogIn(std::string_view otherUser, bool coop = false, std::string_view matchId = "m1") {
    server_.Announce();
    ScriptReplies(otherUser, matchId);
    TapQuickMatch(coop);
    Tick();
    // The link outlives a search, so only the first one has a connection to accept: `exchange`
    // returns false once and true from then on.
    if (!std::exchange(connected_, true)) server_.Accept();
    // The login is the bare user id. Reading it here also takes it out, so `EnterRoom` returns
    // only what follows.
    EXPECT_EQ(server_.Written(), Data().userID_g);
  }

  /// Searches as far as the game server's reply, and answers what the game wrote after its login.
  std::string EnterRoom(std::string_view otherUser, bool coop = false, std::string_view matchId = "m1") {
    LogIn(otherUser, coop, matchId);
    SocketNetworkManager::Dispatch(",0,");
    // Runs between the game's request and its reply. The hook is emptied before it is called, so
    // it serves one search.
    if (beforeReply_) std::exchange(beforeReply_, {})();
    Settle();
    return server_.Written();
  }

  // Compared byte for byte, line breaks and indent included. The doubled braces are how `fmt`
  // writes single ones.
  static std::string SeedPacket() {
    return fmt::format(",9,{{\n  \"cmd\": 103,\n  \"arg1\": {}\n}}@", Data().myRandomSeed_g);
  }

  FakeBattleServer server_;
  std::function<void()> beforeReply_;
  bool connected_ = false;
};

TEST_F(Handshake, TheMasterNamesTheBossOnceAndKeepsAnEarlyLoadingWord) {
  EXPECT_EQ(EnterRoom("0"), ",1,m1@");
  SocketNetworkManager::Dispatch(",1,42");
  Settle();
  EXPECT_EQ(server_.Written(), SeedPacket());
  EXPECT_THAT(Posts(&Api::matchUserInfoApi),
              ElementsAre(IsSupersetOf({Pair("matchID", "m1"), Pair("matchUserID", "42")})));

  // A master is not to be told the boss: this gets no answer, and the boss written below is its
  // own. The second seed neither replaces the first nor names the boss again.
  Receive(105, {"3"});
  Receive(103, {"-5"});
  Receive(103, {"6"});
  EXPECT_EQ(server_.Written(), fmt::format(",9,{{\n  \"cmd\": 105,\n  \"arg1\": {}\n}}@", Data().startBossId_));
  EXPECT_EQ(Data().enemyRandomSeed_g, -5);
  // From a user who is not the peer, so the search must stay where it is.
  Receive(100, {R"("43")"});
  TickSeconds(6);
  ASSERT_TRUE(IsShown("BattleSearchUI"));

  Receive(100, {kPeer});
  // Arrives before the game has loaded the battle. It is not sent again, so a start on time shows
  // that it was kept.
  Receive(101, {kPeer});
  EXPECT_NEAR(TickUntil([] { return Scene() == "SceneBattle"; }), 61, 2);
  EXPECT_NEAR(TickUntil([] { return Battle().bStart_; }), 540, 2);
  EXPECT_TRUE(Data().bPvpMode_g && Data().bRoomMaster_g);
}

TEST_F(Handshake, TheOtherClientAnswersTheBossAndTakesALateSeed) {
  Data().userID_g = "432750611105";  // an id that holds the boss command's number
  const std::string written = EnterRoom("42");
  // A guest knows its peer from the reply, so it sends its seed right after joining, without
  // waiting for a message.
  EXPECT_EQ(written, ",1,m1@" + SeedPacket());
  TickSeconds(6);
  EXPECT_FALSE(Data().bPvpBotMode_g);

  Receive(105, {"3"});
  EXPECT_EQ(server_.Written(), ",9,{\n  \"cmd\": 100,\n  \"arg1\": \"" + Data().userID_g + "\"\n}@");
  TickUntilScene("SceneBattle");
  Receive(103, {"99"});
  EXPECT_EQ(Data().enemyRandomSeed_g, 99);
  EXPECT_EQ(Battle().bossInfo_->id, 3);
  // The pattern holds the key and the comma, so the digits 105 at the end of the user id cannot
  // match it.
  EXPECT_THAT(server_.Written(), Not(HasSubstr(R"("cmd": 105,)")));
}

TEST_F(Handshake, WhatIsOnItsWayAfterACancelOrTheFallbackIsIgnored) {
  // Cancels while the reply is on its way. The room it names must not be joined, so a quit is
  // written and no `,1,m1@`.
  beforeReply_ = [] { PvpNetworkManager::Instance().OnCancelMatch(); };
  EXPECT_EQ(EnterRoom("42"), ",quit@");
  Tap("BattleSearchUI::OnCancelButton");
  for (const char* message : {",0,", ",1,42"}) SocketNetworkManager::Dispatch(message);
  TickSeconds(6);
  EXPECT_EQ(server_.Written(), ",quit@");
  EXPECT_TRUE(PostedInOrder({&Api::matchGameStartApi}));

  EnterRoom("0");
  TickUntil([] { return Data().bPvpBotMode_g; });
  SocketNetworkManager::Dispatch(",1,42");
  Receive(103, {"1"});
  Settle();
  EXPECT_THAT(Posts(&Api::matchUserInfoApi), IsEmpty());
  TickUntilScene("SceneBattle");
  EXPECT_FALSE(Data().bPvpMode_g);
  EXPECT_EQ(server_.Written(), "");
}

TEST_F(Handshake, ARefusedProfileOfThePeerEndsTheSearch) {
  // Has to wait for the hook, since `LogIn` scripts a good profile on its way and would overwrite
  // a refusal set earlier.
  beforeReply_ = [this] { Script(&Api::matchUserInfoApi, R"({"result":77})"); };
  EXPECT_EQ(EnterRoom("42"), ",1,m1@,quit@");
  EXPECT_THAT(Toast(), EndsWith(" : 77"));
  EXPECT_FALSE(IsShown("BattleSearchUI"));
}

TEST_F(Handshake, ALinkClosedOnceThePeerIsKnownEndsTheSearchWithAToast) {
  const std::string written = EnterRoom("42");
  EXPECT_EQ(written, ",1,m1@" + SeedPacket());
  // Before a peer is known, a lost link leads to the computer. From here on it ends the search
  // instead.
  server_.HangUp();
  TickUntil([] { return !Toast().empty(); });
  EXPECT_FALSE(IsShown("BattleSearchUI"));
  TickSeconds(6);
  EXPECT_EQ(Scene(), "SceneLobby");
  EXPECT_FALSE(Data().bPvpBotMode_g);
}

TEST_F(Handshake, AnIdThatWouldInjectAMessageIsAFailedStart) {
  // On the link `@` ends a message and commas part its fields. Joining "m@,9,{}" would write
  // `,1,m@,9,{}@`, which reads as two messages, the second a command.
  for (const auto& [user, match] : {std::pair("0", "m@,9,{}"), std::pair("4,2", "m1")}) {
    EXPECT_EQ(EnterRoom(user, false, match), ",quit@");
    EXPECT_THAT(Toast(), Not(IsEmpty()));
    EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  }
}

TEST_F(Handshake, ARefusedCoopStartGivesTheLobbyBack) {
  Script(&Api::coopGameStartApi, R"({"result":77})");
  EnterRoom("42", true);
  Receive(105, {"1"});
  TickUntil([] { return !Toast().empty(); });
  EXPECT_THAT(Toast(), EndsWith(": 77"));
  EXPECT_THAT(server_.Written(), EndsWith(",quit@"));
  TickSeconds(3);
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  EXPECT_TRUE(CanTap("LobbyBattleUI::OnCoopButton"));
}

TEST_F(Handshake, ALinkLostInOneSearchIsForgottenByTheNext) {
  const ClosedPort closed;
  Data().pvpServerList_ = {{1, "127.0.0.1", closed.Port()}};
  ScriptReplies("0");
  // Keeps the game in the lobby, where the fallback would otherwise take it into a battle. It must
  // follow `ScriptReplies`, which sets a good reply for the same call.
  Script(&Api::matchAIUserInfoApi, R"({"result":77})");
  TapQuickMatch();
  TickUntil([] { return !Toast().empty(); });
  ASSERT_THAT(Posts(&Api::matchAIUserInfoApi), SizeIs(1));

  EXPECT_EQ(EnterRoom("0"), ",1,m1@");
  // A loss remembered from the first search would bring the computer at once, while the wait for a
  // guest is still far from over.
  TickSeconds(1);
  EXPECT_FALSE(Data().bPvpBotMode_g);
}

// Declared early because `Wait` points to its methods, while the class itself takes `Wait` as its
// parameter.
class EveryWait;

/// One wait of the search, how the test brings the game to it, and how it ends.
struct Wait {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  // Must return at the moment when the wait begins, since the ticks are counted from there.
  void (EveryWait::*reach)();
  float seconds;         ///< from then until its end
  bool withTheComputer;  ///< or else with a toast, back in the lobby
};

class EveryWait : public Handshake, public WithParamInterface<Wait> {
 public:
  void WithNoBattleServer() {
    ScriptReplies("0");
    Data().pvpServerList_.clear();
    TapQuickMatch();
  }
  void Unwelcomed() { LogIn("0"); }
  void WelcomedLate() {
    LogIn("0");
    // By now a search time counted from the tap would be over, so the test passes only if it is
    // counted from the welcome. The wait for the welcome must be the longer one, or it would end
    // first.
    TickSeconds(DataMgr::Network_Searching_Time + 1);
    SocketNetworkManager::Dispatch(",0,");
    Settle();
  }
  void AsAGuest() { EnterRoom("42"); }
  void AsAMasterWithAGuest() {
    EnterRoom("0");
    SocketNetworkManager::Dispatch(",1,42");
    Settle();
  }
};

// The bounds are the game's own constants, so the table follows when they change. Zero means at
// once.
const Wait kWaits[] = {
    {"NoBattleServerIsKnown", &EveryWait::WithNoBattleServer, 0, true},
    {"NoWelcome", &EveryWait::Unwelcomed, PvpNetworkManager::kWelcomeSeconds, true},
    {"AMasterWelcomedLateWaitsForAGuest", &EveryWait::WelcomedLate, DataMgr::Network_Searching_Time, true},
    {"AGuestWhoseHostNeverAnswers", &EveryWait::AsAGuest, PvpNetworkManager::kPeerSeconds, false},
    {"AMasterWhoseGuestNeverAnswers", &EveryWait::AsAMasterWithAGuest, PvpNetworkManager::kPeerSeconds, false},
};

INSTANTIATE_TEST_SUITE_P(, EveryWait, ValuesIn(kWaits), [](const auto& wait) { return wait.param.name; });

TEST_P(EveryWait, EndsWithinItsBound) {
  const Wait& wait = GetParam();
  (this->*wait.reach)();
  const auto isOver = [&] { return wait.withTheComputer ? Data().bPvpBotMode_g : !Toast().empty(); };
  // Gives up a second after the expected end. For a wait of five seconds that is 360 ticks, while
  // only 297 to 303 pass.
  const int ticks = TickUntil(isOver, Engine::Time::TicksFor(wait.seconds + 1));
  EXPECT_NEAR(ticks, Engine::Time::TicksFor(wait.seconds), 3);
  if (wait.withTheComputer) {
    TickUntilScene("SceneBattle");
  } else {
    EXPECT_FALSE(IsShown("BattleSearchUI"));
    TickSeconds(1);
    EXPECT_TRUE(CanTap("LobbyBattleUI::OnPvpButton"));
  }
}

}  // namespace
}  // namespace Testing
