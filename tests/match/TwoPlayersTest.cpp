// Two `pilot` processes on a real `five-banners-server`. They tick in turn, and `Network` moves the bytes between
// the turns, so a match goes the same way on every run.
#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "match/Network.h"
#include "match/RemotePlayer.h"
#include "server/match/BattleLimits.h"
#include "support/Accounts.h"
#include "support/QuietCrowd.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace testing;

using Options = std::vector<std::string>;
using Quality = Network::Quality;

// With ten steps to a second this makes the games' 60 ticks a second. Change the two numbers
// together.
constexpr int kTicksInAStep = 6;
constexpr int kStepsInASecond = 10;
// Both accounts start from it, so every change of points at the end can be told from a known sum.
constexpr int kStartPoints = 1000;
/// Seconds. The wait for a peer who is gone may span a whole boss phase.
constexpr int kLongestSilence = 180;

/// The shipped assets, but for a duel whose first round is short and light and whose second is heavy and has no
/// end. However the game is balanced, both players then outlive one boss, and the weaker falls first.
void MakeAssets(const fs::path& folder) {
  fs::create_directories(folder);
  // All but the scenes are linked. The scenes are copied, because one of them is rewritten below
  // and a write through a link would change the shipped file.
  for (const fs::path& entry : fs::directory_iterator(AssetDir())) {
    if (entry.filename() != "Scenes") fs::create_symlink(entry, folder / entry.filename());
  }
  fs::copy(AssetDir() / "Scenes", folder / "Scenes");
  std::string scene = ReadFile(folder / "Scenes/SceneBattle.xml");
  const std::pair<std::string, const char*> settings[] = {{"roundFirstTime_", "20"},
                                                          {"roundMinTime_", "900"},
                                                          {"pvpNormalEnemySpawnTime_", "2"},
                                                          {"enemyHpIncreaseValue_", "600"},
                                                          {"enemyHpIncreaseValueByFirst_", "20"},
                                                          {"bossStartHp_", "2500"}};
  // Works on the text: from the first place where the name stands, the next quote opens the value
  // and the one after closes it. In `roundMinTime_="40"` the 40 gives way to 900. The final
  // underscore keeps `enemyHpIncreaseValue_` from matching the longer
  // `enemyHpIncreaseValueByFirst_`.
  for (const auto& [name, value] : settings) {
    const size_t start = scene.find('"', scene.find(name)) + 1;
    scene.replace(start, scene.find('"', start) - start, value);
  }
  WriteFile(folder / "Scenes/SceneBattle.xml", scene);
}

class TwoPlayers : public Test {
 protected:
  /// The first has the stronger cards.
  void Start(Quality quality, std::array<int, 2> classLevels = {20, 1}) {
    std::array<Guest, 2> guests;
    {
      // A server inside the test writes the accounts into the folder that the real one will use.
      // The block closes it before that process starts, so the two never have the folder open
      // together.
      Server::GameServer server(ServerOptions());
      for (size_t i = 0; i < guests.size(); ++i) {
        AccountSeed seed{.nickName = kNames[i], .rankPoints = kStartPoints};
        // The same five cards for both, at the player's own level: 20 for the first and 1 for the
        // second unless a test says otherwise.
        for (const int general : {249, 30, 168, 115, 156}) seed.cards.push_back({general, classLevels[i]});
        guests[i] = SeedAccount(server, seed);
      }
    }
    // With ports of 0 the system picks free ones, and the server prints them: first the line that
    // ends in the game server's URL, then the one that ends in the battle port. They must be read
    // in that order.
    server_.emplace("five-banners-server", Options{"--data-dir", dir_.Path(), "--port", "0", "--battle-port", "0"},
                    dir_ / "log");
    std::string url = LastWord(server_->ReadLine());
    battlePort_ = std::stoi(LastWord(server_->ReadLine()));
    // From here on `url` is the network's address in place of the server's, so that what the
    // players exchange passes through `network_`.
    url = network_.emplace(url, battlePort_, quality).Url();
    MakeAssets(dir_ / "assets");
    // Set clocks make a run independent of the day. They are seven seconds apart, so the games
    // cannot rely on showing the same time.
    first_.emplace(guests[0], Options{"--server", url, "--assets", dir_ / "assets", "--now", "2027-01-04T09:00:00Z"});
    second_.emplace(guests[1], Options{"--server", url, "--assets", dir_ / "assets", "--now", "2027-01-04T09:00:07Z"});
  }

  void TearDown() override {
    // A player whom a test has killed is left out, since it could not exit with success.
    for (RemotePlayer* player : Players()) {
      EXPECT_EQ(player->Program().Finish(), EXIT_SUCCESS) << Tail(player->Log());
      // `Tail` returns nothing when the word is absent. When it is there, the failure shows the
      // lines around it.
      EXPECT_THAT(Tail(player->Log(), "Dropped"), IsEmpty());
    }
  }

  // Made anew at each call, so a killed player drops out of the steps that follow.
  std::vector<RemotePlayer*> Players() {
    std::vector<RemotePlayer*> running;
    for (std::optional<RemotePlayer>* player : {&first_, &second_}) {
      if (*player && (*player)->Program().IsRunning()) running.push_back(&**player);
    }
    return running;
  }

  /// A tenth of a second in both games.
  void Step() {
    for (RemotePlayer* player : Players()) {
      // The answer is read before the next player gets its turn, so the two games never run at
      // once. That is what keeps the order of events fixed.
      player->Program().WriteLine(fmt::format("tick {}", kTicksInAStep));
      const std::string answer = player->Program().ReadLine();
      if (answer != R"({"ok":true})") throw std::runtime_error(answer);
    }
    // While the links stall, both games go on ticking but no bytes pass between them.
    if (!linksStall_) network_->Step();
  }

  void Wait(int steps) {
    for (; steps > 0; --steps) Step();
  }

  /// Tries twice in a second of the games' time.
  void WaitFor(const char* what, int seconds, const std::function<bool()>& condition) {
    // The condition is tried first, then after each half second. With 5 seconds that is 10 waits
    // and 11 tries. The condition may act as well as look, as those that tap do, so it must bear
    // being repeated.
    for (int tries = 2 * seconds; !condition(); --tries) {
      if (tries == 0) throw std::runtime_error(fmt::format("waited in vain for {}\n{}", what, Tail(first_->Log())));
      Wait(kStepsInASecond / 2);
    }
  }

  void Tap(RemotePlayer& player, const char* handler, int seconds = 10) {
    // A tap fails while its control is out of reach, so it is repeated until it lands. The step
    // after it lets the game act on it.
    WaitFor(handler, seconds, [&] { return player.Tap(handler); });
    Step();
  }

  void ReachLobby(RemotePlayer& player) {
    WaitFor("the lobby", 30, [&] {
      if (player.CanTap("LobbyBattleUI::OnPvpButton")) return true;
      // Past the day's notice.
      if (player.Scene() == "SceneLobby" && player.CanTap("TitleNoticeUI::OnCloseButton")) player.Ask("back");
      Wait(kStepsInASecond / 2);
      return false;
    });
  }

  /// From the title into a running match.
  void Meet(const char* modeButton = "LobbyBattleUI::OnPvpButton") {
    for (RemotePlayer* player : Players()) ReachLobby(*player);
    // Each screen is reached by both before either goes on. The two searches then start about a
    // step apart, well within the time for which a lone master waits for a guest.
    for (RemotePlayer* player : Players()) Tap(*player, modeButton);
    Wait(kStepsInASecond);
    for (RemotePlayer* player : Players()) Tap(*player, "BattleModeUI::OnPlayQuickButton");
    WaitFor("the battle", 20, [&] { return first_->Scene() == "SceneBattle" && second_->Scene() == "SceneBattle"; });
    WaitFor("the start", 15, [&] { return first_->Battle().Bool("started") && second_->Battle().Bool("started"); });
    // A battle with the computer would start too. Hearing the peer's loading word shows that they
    // have met each other.
    for (RemotePlayer* player : Players()) ASSERT_TRUE(HasHeard(*player, 101));
  }

  // Searches the whole log, so a command counts however long ago it was heard.
  static bool HasHeard(const RemotePlayer& player, int cmd) {
    return player.Log().find(fmt::format("\"cmd\": {}", cmd)) != std::string::npos;
  }
  static bool IsOver(RemotePlayer& player) { return player.Battle().Bool("over"); }

  // A move each half second, until the time is up or the first in the list sees its battle end.
  // The list must not be empty. Players left out of it make no moves, but `Wait` still ticks them.
  void Play(int seconds, const std::vector<RemotePlayer*>& players) {
    for (int move = 0; move < 2 * seconds && !IsOver(*players.front()); ++move) {
      for (RemotePlayer* player : players) player->PlayOneMove();
      Wait(kStepsInASecond / 2);
    }
  }

  /// Both stop tapping until the link is quiet.
  void ExpectTrueMirrors() {
    const auto agree = [&] {
      return first_->Board(RemotePlayer::kOwn) == second_->Board(RemotePlayer::kMirror) &&
             second_->Board(RemotePlayer::kOwn) == first_->Board(RemotePlayer::kMirror);
    };
    // What was sent last may still be on its way, so the boards get up to 50 steps to agree.
    for (int steps = 0; steps < 5 * kStepsInASecond && !agree(); ++steps) Step();
    if (IsOver(*first_) || IsOver(*second_)) return;
    // Compares again outside the lambda, so that a failure prints both boards.
    ASSERT_EQ(second_->Board(RemotePlayer::kMirror), first_->Board(RemotePlayer::kOwn));
    ASSERT_EQ(first_->Board(RemotePlayer::kMirror), second_->Board(RemotePlayer::kOwn));
  }

  void PlayUntil(const std::function<bool()>& done, const std::vector<RemotePlayer*>& players) {
    // An `ASSERT` in `ExpectTrueMirrors` leaves only that method, so the loop has to look for the
    // failure itself. At five seconds a turn, 120 turns are ten minutes of play.
    for (int turns = 0; !done() && !HasFailure(); ++turns) {
      ASSERT_LT(turns, 120) << "the battle goes on and on";
      Play(5, players);
      ExpectTrueMirrors();
    }
  }

  void LeaveBattle(RemotePlayer& player) {
    WaitFor("the way back to the lobby", 20, [&] {
      // The two buttons come one after the other. Each try taps whichever is there, and a try that
      // finds neither does no harm.
      if (!player.Tap("GameOverUI::OnCloseButton")) player.Tap("BattleUI::OnGoLobby");
      return player.Scene() == "SceneLobby";
    });
  }

  /// Stops the server and reads the two accounts from its file.
  std::array<Server::Account, 2> Accounts() {
    // The server must have stopped before another opens its folder. So this comes last in a test,
    // after the players have left the battle.
    EXPECT_EQ(server_->Finish(SIGTERM), EXIT_SUCCESS) << Tail(ReadFile(dir_ / "log"));
    Server::GameServer server(ServerOptions());
    std::array<Server::Account, 2> accounts;
    for (size_t i = 0; i < accounts.size(); ++i) {
      WithAccount(server, kNames[i], [&](Server::Player& player) { accounts[i] = player; });
    }
    return accounts;
  }

  /// Both agree on whether the first has won, get back to the lobby, and have their points moved once.
  void ExpectDuelEnds(bool won) {
    WaitFor("the end", 5, [&] { return IsOver(*first_) && IsOver(*second_); });
    // The second must report the opposite, so a match that both claim or both give up fails here.
    ASSERT_EQ(first_->Battle().Bool("won"), won);
    ASSERT_NE(second_->Battle().Bool("won"), won);
    for (RemotePlayer* player : Players()) LeaveBattle(*player);

    const auto accounts = Accounts();
    const Server::Account& winner = accounts[won ? 0 : 1];
    const Server::Account& loser = accounts[won ? 1 : 0];
    // The winner ends at 1032 and the loser at 991. A result counted for each player's report
    // would give 1064 and two wins. The extra parentheses keep the macro from splitting the array
    // at its commas.
    EXPECT_THAT((std::array{winner.rankPoints, winner.wins, winner.losses}), ElementsAre(kStartPoints + 32, 1, 0));
    EXPECT_THAT((std::array{loser.rankPoints, loser.wins, loser.losses}), ElementsAre(kStartPoints - 9, 0, 1));
  }

  bool linksStall_ = false;
  std::optional<Process> server_;
  int battlePort_ = 0;
  std::optional<RemotePlayer> first_;
  std::optional<RemotePlayer> second_;

 private:
  static constexpr std::array kNames{"First", "Second"};

  // Without a space `rfind` gives `npos`, which plus one is 0, so the whole line is returned.
  static std::string LastWord(const std::string& line) { return line.substr(line.rfind(' ') + 1); }
  /// The end of a log or, with a word, what stands around it.
  static std::string Tail(const std::string& log, std::string_view word = "") {
    constexpr size_t kLength = 2000;
    // An empty word is found at the very end, which gives the last 2000 characters. A word found
    // at 2500 gives those from 500 to 2700, and `min` stops the start from falling below 0.
    const size_t at = log.rfind(word);
    return at == std::string::npos ? "" : log.substr(at - std::min(at, kLength), kLength + 200);
  }

  Server::Options ServerOptions() const {
    const auto now = [] { return Server::Moment{floor<std::chrono::seconds>(std::chrono::system_clock::now())}; };
    return {.dataDir = dir_.Path(), .assets = AssetDir(), .clock = now};
  }

  TempDir dir_;
  std::optional<Network> network_;
};

class TwoPlayersOnAnyNetwork : public TwoPlayers, public WithParamInterface<Quality> {};

INSTANTIATE_TEST_SUITE_P(, TwoPlayersOnAnyNetwork, Values(Quality::Good, Quality::Bad),
                         [](const auto& run) { return run.param == Quality::Bad ? "Bad" : "Good"; });

TEST_P(TwoPlayersOnAnyNetwork, PlayADuelThroughABossRoundToItsEnd) {
  Start(GetParam());
  Meet();
  const auto isOver = [&] { return IsOver(*first_) || IsOver(*second_); };
  const auto nextBossIsNamed = [&] { return HasHeard(*first_, 104) || HasHeard(*second_, 104); };
  PlayUntil([&] { return nextBossIsNamed() || isOver(); }, Players());
  // The second player must still stand when the next boss is named, or the boss round was never
  // played through.
  ASSERT_FALSE(isOver()) << "at frame " << first_->Battle().Int("frame");

  // Only the first plays on, so the weaker second is left to fall.
  PlayUntil(isOver, {&*first_});
  ExpectDuelEnds(true);
  for (const int cmd : {200, 201, 202, 204, 205, 210}) EXPECT_TRUE(HasHeard(*second_, cmd)) << cmd;
  for (const int cmd : {200, 102}) EXPECT_TRUE(HasHeard(*first_, cmd)) << cmd;
}

TEST_P(TwoPlayersOnAnyNetwork, HoldTheRoadTogether) {
  Start(GetParam(), {1, 1});
  Meet("LobbyBattleUI::OnCoopButton");
  // After these seconds nobody makes another move, so the road is lost in the end and the match
  // finishes by itself.
  Play(5, Players());
  ExpectTrueMirrors();
  EXPECT_THAT(first_->Board(RemotePlayer::kMirror), HasSubstr("*1"));
  WaitFor("the end", 600, [&] { return IsOver(*first_) && IsOver(*second_); });
  for (RemotePlayer* player : Players()) LeaveBattle(*player);

  for (const Server::Account& account : Accounts()) {
    EXPECT_GT(account.bestWave, 0);
    EXPECT_EQ(account.coopStamina, Vask::GameConstants::MAX_COOP_STAMINA - 1);
    // A match played together costs stamina but moves no rank points.
    EXPECT_EQ(account.rankPoints, kStartPoints);
  }
}

TEST_P(TwoPlayersOnAnyNetwork, ComeBackFromTheBackgroundAndSurrender) {
  Start(GetParam());
  Meet();
  // Each goes away once while the other plays on, so both directions of sending the whole board
  // are covered.
  for (const auto& [away, present] : {std::pair(&*first_, &*second_), std::pair(&*second_, &*first_)}) {
    away->Ask("pause");
    Play(8, {present});
    away->Ask("resume");
    WaitFor("the whole board", 5, [&, away = away] { return HasHeard(*away, 109); });
    // The one who was away must catch up with the battle, not carry on from the frame where it
    // paused.
    EXPECT_NEAR(away->Battle().Int("frame"), present->Battle().Int("frame"), 120);
    ExpectTrueMirrors();
  }
  Play(10, Players());
  ExpectTrueMirrors();

  Tap(*first_, "BattleUI::OnSerrenderButton");
  Tap(*first_, "PopupControlUI::OnConfirmButton");
  // The first gives up, so it loses in spite of its stronger cards.
  ExpectDuelEnds(false);
}

/// Thirty quiet links from each of those addresses of the loopback network, as many machines would open them.
void Gather(QuietCrowd& crowd, int fromAddress, int toAddress) {
  // The last address is left out: from 10 to 30 there are 20 addresses, which makes 600 links.
  for (int address = fromAddress; address < toAddress; ++address) {
    crowd.Join(30, fmt::format("127.0.0.{}", address).c_str());
  }
}

/// Both ends of every link of a crowd, and the rest.
constexpr size_t kCrowdFiles = 4000;

TEST_F(TwoPlayers, AMatchAmongSixHundredQuietLinksIsPlayedToItsEnd) {
  if (!AllowOpenFiles(kCrowdFiles)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  Start(Quality::Good);
  QuietCrowd crowd(battlePort_);
  Gather(crowd, 10, 30);
  Meet();
  const auto nextBossIsNamed = [&] { return HasHeard(*first_, 104) || HasHeard(*second_, 104); };
  PlayUntil([&] { return nextBossIsNamed() || IsOver(*first_); }, Players());
  // Another 120 links arrive in the middle of the match, which must go on undisturbed.
  Gather(crowd, 30, 34);
  PlayUntil([&] { return IsOver(*first_); }, {&*first_});

  // Beside the two players and the network's probe.
  EXPECT_EQ(crowd.Answered(), Server::BattleLimits().links - 3);
  ExpectDuelEnds(true);
}

TEST_F(TwoPlayers, PlayersWhoseLinksMadeWayInTheLobbyMeetAgain) {
  if (!AllowOpenFiles(kCrowdFiles)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  Start(Quality::Good);
  Meet();
  Tap(*first_, "BattleUI::OnSerrenderButton");
  Tap(*first_, "PopupControlUI::OnConfirmButton");
  WaitFor("the end", 5, [&] { return IsOver(*first_) && IsOver(*second_); });
  for (RemotePlayer* player : Players()) LeaveBattle(*player);

  // Their links have been quiet since the battle, longer than any of the crowd's, which comes from their address
  // and fills its places: crowds from elsewhere would make way among themselves.
  QuietCrowd crowd(battlePort_);
  crowd.Join(static_cast<int>(Server::BattleLimits().linksFromOneAddress), "127.0.0.1");
  const auto isClosed = [](const RemotePlayer& player) {
    return player.Log().find("[CLIENT] OnClose") != std::string::npos;
  };
  // The bytes move only in a step, and none has run since the crowd came, so neither game can know
  // of its closed link yet. It also shows that no link was lost earlier.
  EXPECT_FALSE(isClosed(*first_) || isClosed(*second_));
  WaitFor("the links to close", 5, [&] { return isClosed(*first_) && isClosed(*second_); });

  Meet();
  Play(3, Players());
  ExpectTrueMirrors();
}

TEST_F(TwoPlayers, OfTwoCastlesThatFallUnawareOfEachOtherTheLaterWins) {
  Start(Quality::Good);
  Meet();
  linksStall_ = true;
  // Nobody makes a move and neither hears of the other, so each castle falls by itself.
  WaitFor("both falls", 55, [&] { return IsOver(*first_) && IsOver(*second_); });
  linksStall_ = false;
  Step();
  // Which castle falls later is not laid down here. The first player's verdict is taken, and the
  // second's verdict and both accounts must fit it.
  ExpectDuelEnds(first_->Battle().Bool("won"));
}

TEST_F(TwoPlayers, APeerWhoVanishesLoses) {
  Start(Quality::Good);
  Meet();
  Play(3, Players());
  second_->Program().Kill();
  // `Players()` now holds only the first, who plays on until its game gives the peer up.
  Play(kLongestSilence, Players());
  EXPECT_TRUE(first_->Battle().Bool("won"));
  LeaveBattle(*first_);
  // The win has to be stored although the loser can no longer report anything.
  EXPECT_EQ(Accounts()[0].wins, 1);
}

TEST_F(TwoPlayers, WithTheServerKilledBothAreOfferedARestart) {
  Start(Quality::Good);
  Meet();
  Play(3, Players());
  server_->Kill();
  for (RemotePlayer* player : Players()) {
    // Both games tick during either wait, so the second's silence is already running while the
    // first is waited for.
    WaitFor("the end", kLongestSilence, [&] { return IsOver(*player); });
    Tap(*player, "PopupControlUI::OnConfirmButton");
    WaitFor("the restart", 3, [&] { return player->Scene() != "SceneBattle"; });
  }
}

}  // namespace
}  // namespace Testing
