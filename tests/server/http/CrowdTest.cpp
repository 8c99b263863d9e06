#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include "server/ServerTest.h"
#include "support/Population.h"
#include "support/Siege.h"
#include "support/StillClock.h"
#include "support/Swarm.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using namespace testing;
using std::chrono::milliseconds;

constexpr int kCrowdAddresses = 16;
constexpr int kRequests = 100;
/// Of `kRequests`: each waits for a turn in sixteen or so, so only a machine loaded far beyond a busy one lets one wait
/// out its deadline.
constexpr int kFewestAnswered = 95;
/// Of a player's requests beside a crowd whose requests cost it nothing.
constexpr int kPlayerRequests = 10;
/// Each a join, then a login, a status request and a draw.
constexpr int kSessions = 5;
constexpr std::string_view kStatus = "POST /server/status HTTP/1.1\r\nHost: crowd\r\nContent-Length: 0\r\n\r\n";

/// A login that the game commits, as a real one does.
std::string Login(const std::string& platformId) {
  const std::string form = fmt::format("platformType=6&platformId={}&language=0", platformId);
  return fmt::format("POST /account/login HTTP/1.1\r\nHost: crowd\r\nContent-Length: {}\r\n\r\n{}", form.size(), form);
}

/// What a player at 127.0.0.1 got of requests sent one after the other: how many were answered as asked, and how long
/// each of those took.
struct Answers {
  int answered = 0;
  std::vector<milliseconds> waits;

  /// Records the count and, once any came, the median and worst wait, for the figures of a crowd test.
  void Record() {
    ::testing::Test::RecordProperty("answered", answered);
    if (waits.empty()) return;
    std::ranges::sort(waits);
    ::testing::Test::RecordProperty("median_ms", static_cast<int>(waits[waits.size() / 2].count()));
    ::testing::Test::RecordProperty("worst_ms", static_cast<int>(waits.back().count()));
  }
};

/// Sends `request` that many times and counts a reply as an answer when it is a 200 holding `answer`.
Answers Ask(int port, std::string_view request, std::string_view answer, int requests) {
  Answers answers;
  for (int sent = 0; sent < requests; ++sent) {
    const auto start = std::chrono::steady_clock::now();
    const std::string reply = Exchange(port, request, {}, "127.0.0.1");
    if (!reply.starts_with("HTTP/1.1 200") || reply.find(answer) == std::string::npos) continue;
    ++answers.answered;
    answers.waits.push_back(std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start));
  }
  return answers;
}

/// Status requests, whose reply names the server's version.
Answers AskStatus(int port, int requests) { return Ask(port, kStatus, "apiVer", requests); }

class HttpCrowd : public ServerTest {
 protected:
  /// Restarts the server with room for the crowd's files; false where the system allows too few.
  bool MakeRoomFor(const SwarmPlan& plan) {
    if (!AllowOpenFiles(FilesFor(plan))) return false;
    Restart();
    return true;
  }
};

/// Logins that the game commits, each sent again as soon as it has been answered or cut, on all the server's
/// connections from sixteen addresses, hold a player at another address to a turn of its own.
TEST_F(HttpCrowd, OfWholeRequestsLeavesAPlayerAtAnotherAddressItsTurn) {
  const size_t links = Server::HttpLimits().mostLinks;
  SwarmPlan plan{.from = LoopbackAddresses(kCrowdAddresses, 10),
                 .linksEach = static_cast<int>(links / kCrowdAddresses)};
  if (!AllowOpenFiles(FilesFor(plan))) GTEST_SKIP() << "the system allows too few open files for the crowd";
  Restart();
  plan.piece = Login(SeedAccount(server_->Game(), {.nickName = "Crowd"}).platformId);
  const Swarm swarm(Port(), plan);
  ASSERT_TRUE(Eventually([&] { return swarm.IsInFullSwing(); }, kPrompt));

  Answers answers = AskStatus(Port(), kRequests);
  const int crowdAnswered = swarm.Answered();
  EXPECT_GE(answers.answered, kFewestAnswered) << swarm.Opened() << " links opened";
  // The crowd is served too, in its turns.
  EXPECT_GT(crowdAnswered, kRequests);
  answers.Record();
  RecordProperty("crowd_links_opened", swarm.Opened());
  RecordProperty("crowd_answered", crowdAnswered);
}

/// A request of the campaign's list of regions, with that account's token.
std::string RegionList(const std::string& token) {
  const std::string form = "authToken=" + token;
  return fmt::format("POST /occupy/list HTTP/1.1\r\nHost: crowd\r\nContent-Length: {}\r\n\r\n{}", form.size(), form);
}

/// Two hundred addresses that each ask for the campaign's list of regions over and over, one request at a time, among
/// two thousand accounts that have played every ranked mode, leave a player at another address its own lists.
TEST_F(HttpCrowd, OfListReadersAmongManyAccountsLeavesAPlayerItsLists) {
  SwarmPlan plan{.from = LoopbackAddresses(200, 10)};
  if (!MakeRoomFor(plan)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  const std::vector<Guest> guests = SeedPopulation(server_->Game(), {.accounts = 2'000});
  GameClient reader = Stranger();
  reader.platformId_ = guests.front().platformId;
  reader.Login();
  GameClient player = Stranger();
  player.platformId_ = guests.back().platformId;
  player.Login();
  plan.piece = RegionList(reader.token_);
  const Swarm swarm(Port(), plan);
  ASSERT_TRUE(Eventually([&] { return swarm.IsInFullSwing(); }, kPrompt));

  Answers answers = Ask(Port(), RegionList(player.token_), R"(\"result\":0)", kRequests);
  EXPECT_GE(answers.answered, kFewestAnswered) << swarm.Answered() << " answers to the crowd";
  answers.Record();
  RecordProperty("crowd_answered", swarm.Answered());
}

/// Answers what came back on a link: its status line, or nothing if the server closed it without a reply.
std::string StatusOf(Wire& link) {
  std::string reply;
  std::array<char, 4096> bytes{};
  for (ssize_t got = 0; (got = recv(link.Number(), bytes.data(), bytes.size(), 0)) > 0;) {
    reply.append(bytes.data(), static_cast<size_t>(got));
  }
  return reply.substr(0, reply.find("\r\n"));
}

/// Whether the link has ended, or has something to read.
bool HasEnded(const Wire& link) {
  pollfd state{.fd = link.Number(), .events = POLLIN | POLLRDHUP, .revents = 0};
  return poll(&state, 1, 0) != 0;
}

/// A server whose game takes as many requests as the test lets it, and holds the next until it lets more, with its
/// deadlines on a clock that the test moves.
class HttpTurns : public ServerTest {
 protected:
  struct Gate {
    std::atomic<bool> shut = false;
    std::atomic<int> entered = 0;
    std::atomic<int> let = 0;
  };
  /// Holds the server's thread, once armed, at its next reading of the steady clock until it is opened: what comes
  /// meanwhile is there at once when the thread goes on.
  struct Freeze {
    std::atomic<bool> armed = false;
    std::atomic<bool> holding = false;
    std::atomic<bool> open = false;
  };

  HttpTurns() { Start(); }
  /// Again, with the limits as they stand.
  void Start() {
    gate_->shut = false;
    server_.emplace(Server::Options{.dataDir = dir_.Path(),
                                    .assets = AssetDir(),
                                    .clock =
                                        [this, gate = gate_] {
                                          if (gate->shut) {
                                            const int entry = gate->entered++;
                                            while (entry >= gate->let) std::this_thread::yield();
                                          }
                                          return Server::Moment{now_, std::chrono::hours(9)};
                                        },
                                    .steadyTime =
                                        [reading = steady_.Reading(), freeze = freeze_] {
                                          if (freeze->armed.exchange(false)) {
                                            freeze->holding = true;
                                            while (!freeze->open) std::this_thread::yield();
                                          }
                                          return reading();
                                        },
                                    .seed = 1,
                                    .http = httpLimits_});
    gate_->shut = true;
  }
  ~HttpTurns() override {
    gate_->let = std::numeric_limits<int>::max();
    freeze_->open = true;
  }

  /// Sends a status request from that address on a link of its own, which the test keeps.
  void Send(const char* from) { links_.emplace_back(Port(), from, kPrompt).Write(kStatus); }
  /// The game answers one request from 127.0.0.1 and has taken another from 127.0.0.2, so that all that come next
  /// wait, and a newcomer that has sent nothing finds no room where the server has two places.
  void HoldTheGame() {
    Send("127.0.0.1");
    AwaitEntered(1);
    Send("127.0.0.2");
  }
  /// Lets the game take that many more requests.
  void Let(int count) { gate_->let += count; }
  /// Waits until the game has come to that many requests, counted from the first.
  void AwaitEntered(int count) {
    ASSERT_TRUE(Eventually([&] { return gate_->entered >= count; }, kPrompt)) << gate_->entered << " entered";
  }
  /// Returns once the server has read every request sent so far: it reads each as it accepts the link, and accepts them
  /// in turn.
  void AwaitRead() const {
    ASSERT_THAT(Exchange(Port(), "GET /none HTTP/1.1\r\nHost: turns\r\n\r\n", {}, "127.0.9.9"),
                StartsWith("HTTP/1.1 404"));
  }
  int Ended() const { return static_cast<int>(std::ranges::count_if(links_, HasEnded)); }
  std::vector<std::string> Statuses() {
    Let(std::numeric_limits<int>::max() / 2);
    std::vector<std::string> statuses;
    statuses.reserve(links_.size());
    for (Wire& link : links_) statuses.push_back(StatusOf(link));
    return statuses;
  }

  // The deadline passes when the test says, however long the machine takes to get the requests in.
  StillClock steady_;
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  std::shared_ptr<Freeze> freeze_ = std::make_shared<Freeze>();
  std::deque<Wire> links_;
};

TEST_F(HttpTurns, ARequestWaitingForOneMakesWayAndIsRefusedAtItsDeadlineButOneTakenIsAnswered) {
  httpLimits_.mostLinksPerAddress = 4;
  Start();
  Send("127.0.0.1");
  AwaitEntered(1);
  // The game takes one more while it answers, whichever the server reads first; the others wait, and the fifth at
  // the cap takes the place of one.
  for (int link = 0; link < 4; ++link) Send("127.0.0.1");
  EXPECT_TRUE(Eventually([&] { return Ended() == 1; }, kPrompt));
  // The last two wait out their deadline, which the fifth's may have begun only now.
  steady_.Advance(2 * httpLimits_.requestDeadline);
  EXPECT_TRUE(Eventually([&] { return Ended() == 3; }, kPrompt));
  EXPECT_THAT(Statuses(), UnorderedElementsAre("HTTP/1.1 200 OK", "HTTP/1.1 200 OK", "HTTP/1.1 503 Service Unavailable",
                                               "HTTP/1.1 503 Service Unavailable", ""));
}

TEST_F(HttpTurns, AClientWithMoreRequestsWaitingGoesToTheBackOfTheTurnsAfterEach) {
  // The game answers the first address's second request; three more come, then one of another address.
  Send("127.0.2.1");
  AwaitEntered(1);
  Send("127.0.2.1");
  Let(1);
  AwaitEntered(2);
  ASSERT_TRUE(Eventually([&] { return HasEnded(links_[0]); }, kPrompt));
  for (int link = 0; link < 3; ++link) Send("127.0.2.1");
  Send("127.0.2.2");
  AwaitRead();
  // Its fourth is taken once the second is answered, the other address's request once the third is, and the first
  // address's last waits out its deadline.
  Let(2);
  AwaitEntered(4);
  ASSERT_TRUE(Eventually([&] { return Ended() == 3; }, kPrompt));
  steady_.Advance(2 * httpLimits_.requestDeadline);
  EXPECT_TRUE(Eventually([&] { return Ended() == 4; }, kPrompt));
  const std::vector<std::string> statuses = Statuses();
  EXPECT_THAT(statuses, ElementsAre("HTTP/1.1 200 OK", "HTTP/1.1 200 OK", _, _, _, "HTTP/1.1 200 OK"));
  EXPECT_EQ(std::ranges::count(statuses, "HTTP/1.1 503 Service Unavailable"), 1);
}

TEST_F(HttpTurns, ARequestWhoseClientHasGoneIsNotRun) {
  HoldTheGame();
  // Each sends its request whole, from an address of its own, and resets the link once the server has read it.
  constexpr int kGone = 20;
  for (int client = 1; client <= kGone; ++client) {
    Wire gone(Port(), fmt::format("127.0.3.{}", client).c_str(), kPrompt);
    gone.Write(kStatus);
    AwaitRead();
  }
  Send("127.0.0.3");
  EXPECT_THAT(Statuses(), Each(Eq("HTTP/1.1 200 OK")));
  // The last's request was the third run, after those that had been taken.
  EXPECT_EQ(gate_->entered, 3);
}

TEST_F(HttpTurns, BesideAFullServerFewNewcomersWaitForTheirFirstBytesAndNoneForLongerThanASecond) {
  httpLimits_.mostLinks = 2;
  httpLimits_.mostHeldAside = 2;
  Start();
  HoldTheGame();
  std::deque<Wire> quiet;
  for (int client = 1; client <= 3; ++client) quiet.emplace_back(Port(), fmt::format("127.0.4.{}", client).c_str());
  // The third pushes the first out of its wait, which then finds no room.
  EXPECT_TRUE(Eventually([&] { return HasEnded(quiet[0]); }, kPrompt));
  EXPECT_FALSE(HasEnded(quiet[1]) || HasEnded(quiet[2]));
  steady_.Advance(std::chrono::seconds(1));
  EXPECT_TRUE(Eventually([&] { return HasEnded(quiet[1]) && HasEnded(quiet[2]); }, kPrompt));
  EXPECT_THAT(Statuses(), Each(Eq("HTTP/1.1 200 OK")));
}

/// The server hears that a newcomer held aside has sent its bytes only at its next look at all its connections, and may
/// take in another newcomer first: those whose bytes are there make room aside, not a player whose request is still on
/// its way.
TEST_F(HttpTurns, ANewcomerHeldAsideKeepsItsPlaceBesideNewcomersWhoseBytesHaveComeUnheard) {
  httpLimits_.mostLinks = 2;
  httpLimits_.mostLinksPerAddress = 1;
  httpLimits_.mostHeldAside = 2;
  Start();
  HoldTheGame();
  // Refused at once at its address's cap, so the server has taken every newcomer before it.
  const auto awaitTaken = [&] {
    const Wire probe(Port(), "127.0.0.1", kPrompt);
    ASSERT_TRUE(Eventually([&] { return HasEnded(probe); }, kPrompt));
  };
  Wire player(Port(), "127.0.4.1", kPrompt);
  Wire early(Port(), "127.0.4.2", kPrompt);
  awaitTaken();
  // While the server's thread stands still, another newcomer comes, then the bytes of the one held aside beside the
  // player.
  freeze_->armed = true;
  ASSERT_TRUE(Eventually([&] { return freeze_->holding.load(); }, kPrompt));
  Wire late(Port(), "127.0.4.3", kPrompt);
  ASSERT_TRUE(early.Write("POST /server/status HTTP/1.1\r\n"));
  freeze_->open = true;
  awaitTaken();
  EXPECT_FALSE(HasEnded(player));
  // Once the game has answered, the player's request finds a place.
  Let(std::numeric_limits<int>::max() / 2);
  ASSERT_TRUE(Eventually([&] { return Ended() == 2; }, kPrompt));
  ASSERT_TRUE(player.Write(kStatus));
  EXPECT_EQ(StatusOf(player), "HTTP/1.1 200 OK");
}

TEST_F(HttpTurns, ANewcomerHeldAsideForItsFirstBytesHasItsDeadlineFromItsConnection) {
  constexpr std::string_view kPartial = "POST /server/status HTTP/1.1\r\nHost: crowd\r\n";
  httpLimits_.mostLinks = 2;
  httpLimits_.mostLinksPerAddress = 1;
  Start();
  // One place holds a request that the game has taken, the other one still coming, so the newcomer waits aside.
  Send("127.0.0.1");
  AwaitEntered(1);
  Wire slow(Port(), "127.0.0.2", kPrompt);
  ASSERT_TRUE(slow.Write(kPartial));
  Wire late(Port(), "127.0.4.1", kPrompt);
  // Refused at once at its address's cap, so the server has taken the newcomer before it.
  const Wire probe(Port(), "127.0.0.1", kPrompt);
  ASSERT_TRUE(Eventually([&] { return HasEnded(probe); }, kPrompt));
  steady_.Advance(milliseconds(500));
  // Its first bytes come half a second on, and it takes the slow request's place.
  ASSERT_TRUE(late.Write(kPartial));
  ASSERT_TRUE(Eventually([&] { return HasEnded(slow); }, kPrompt));
  EXPECT_FALSE(HasEnded(late));
  steady_.Advance(httpLimits_.requestDeadline - milliseconds(400));
  EXPECT_TRUE(Eventually([&] { return HasEnded(late); }, kPrompt));
}

TEST_F(HttpTurns, AWaitingRequestWhoseClientSendsOnIsDroppedOnceItHasSentARequestsWorthMore) {
  HoldTheGame();
  // The next waits; its client then writes on and on.
  AwaitRead();
  Wire flood(Port(), "127.0.0.3", kPrompt);
  ASSERT_TRUE(flood.Write(kStatus));
  const std::string chunk(64 << 10, 'x');
  int written = 0;
  for (; written < 256 && flood.Write(chunk); ++written) {
  }
  // However full the buffers on the way, far less than that goes before the server has closed the link.
  EXPECT_LT(written, 256);
  EXPECT_THAT(Statuses(), Each(Eq("HTTP/1.1 200 OK")));
  EXPECT_EQ(gate_->entered, 2);
}

/// While the game is held in a request, links that each send a whole login, which the game would commit, and reset at
/// once, 500 of them from 200 addresses coming back as soon as they have gone, leave the game nothing to run but a
/// player's requests.
TEST_F(HttpTurns, InACrowdOfLinksThatGoBeforeTheirRequestsAreTakenTheGameRunsThePlayersAlone) {
  std::vector<SwarmPlan> plans = {{.from = LoopbackAddresses(100, 10), .linksEach = 3, .vanish = true},
                                  {.from = LoopbackAddresses(100, 11), .linksEach = 2, .vanish = true}};
  if (!AllowOpenFiles(FilesFor(plans[0]) + FilesFor(plans[1])))
    GTEST_SKIP() << "the system allows too few open files for the crowd";
  // Seeded before the game is held.
  gate_->shut = false;
  const std::string login = Login(SeedAccount(server_->Game(), {.nickName = "Crowd"}).platformId);
  // Room for the crowd and the player's waiting requests at once, however late the server sees the crowd go: only
  // whether a request's client is there counts.
  httpLimits_.mostLinks = 2 * Server::HttpLimits().mostLinks;
  Start();
  HoldTheGame();
  auto swarms = std::make_unique<std::vector<std::unique_ptr<Swarm>>>();
  for (SwarmPlan& plan : plans) {
    plan.piece = login;
    swarms->push_back(std::make_unique<Swarm>(Port(), plan));
  }
  ASSERT_TRUE(Eventually(
      [&] { return std::ranges::all_of(*swarms, [](const auto& swarm) { return swarm->IsInFullSwing(); }); }, kPrompt));
  for (int request = 0; request < kPlayerRequests; ++request) Send("127.0.0.3");
  AwaitRead();
  const int opened = (*swarms)[0]->Opened() + (*swarms)[1]->Opened();
  swarms.reset();

  const std::vector<std::string> statuses = Statuses();
  EXPECT_EQ(std::ranges::count(statuses, "HTTP/1.1 200 OK"), 2 + kPlayerRequests) << opened << " links opened";
  EXPECT_EQ(gate_->entered, 2 + kPlayerRequests) << opened << " links opened";
  RecordProperty("crowd_links_opened", opened);
  RecordProperty("requests_run", gate_->entered);
}

/// A player whose request comes a while after its connection, which the server may have taken by then, beside a crowd
/// of partial requests, each from an address of its own, that comes back for every place it loses: whether the
/// player's connection finds the server full or a place left free, each request it sends is answered.
TEST_F(HttpCrowd, APlayerWhoseRequestComesAfterItsConnectionIsJudgedByTheRequest) {
  constexpr int kPlaces = 4;
  constexpr std::string_view kPartial = "POST /account/login HTTP/1.1\r\nHost: crowd\r\nContent-Length: 38\r\n\r\nplat";
  // Lives as long as the process, and no link is ever taken for idle.
  static StillClock steady;
  steadyTime_ = steady.Reading();
  httpLimits_.mostLinks = kPlaces;
  httpLimits_.mostLinksPerAddress = kPlaces - 1;
  for (const bool placeLeftFree : {false, true}) {
    Restart();
    std::deque<Wire> crowd;
    const auto comeBack = [&] {
      crowd.emplace_back(Port(), fmt::format("127.0.6.{}", crowd.size() + 1).c_str(), kPrompt).Write(kPartial);
    };
    for (int place = placeLeftFree ? 1 : 0; place < kPlaces; ++place) comeBack();
    for (int request = 0; request < 3; ++request) {
      Wire player(Port(), "127.0.0.1", kPrompt);
      // As on a loaded machine, the server takes the link before the request is there, and the crowd may come.
      std::this_thread::sleep_for(milliseconds(50));
      if (placeLeftFree) {
        comeBack();
        std::this_thread::sleep_for(milliseconds(50));
      }
      player.Write(kStatus);
      EXPECT_EQ(StatusOf(player), "HTTP/1.1 200 OK") << placeLeftFree << request;
      if (!placeLeftFree) comeBack();
    }
  }
}

/// Links that send nothing, from more addresses than the server sets aside, each judged early to make room for the
/// next: once taken, one has had its second and makes way as idle. A player whose turn to take a place in use has gone
/// finds a place whatever such a crowd holds.
TEST_F(HttpCrowd, ALinkJudgedEarlyForSendingNothingMakesWayAsIdle) {
  constexpr int kPlaces = 4;
  // Lives as long as the process, and moves only when the test says.
  static StillClock steady;
  steadyTime_ = steady.Reading();
  httpLimits_.mostLinks = kPlaces;
  httpLimits_.mostLinksPerAddress = kPlaces - 1;
  Restart();
  std::deque<Wire> crowd;
  for (int place = 1; place <= kPlaces; ++place) crowd.emplace_back(Port(), fmt::format("127.0.7.{}", place).c_str());
  // Beside a server full of links that have only just come, the player takes one with its turn for a place in use: it
  // is answered, which tells that the server has taken the crowd, and has no such turn for a minute.
  ASSERT_THAT(Exchange(Port(), kStatus, {}, "127.0.0.1"), StartsWith("HTTP/1.1 200"));
  steady.Advance(std::chrono::seconds(2));
  // More than the server holds aside, so that each newcomer beyond them has an earlier one judged, which takes the
  // place of one that has sent nothing in its second.
  constexpr int kNewcomers = 40;
  for (int newcomer = 1; newcomer <= kNewcomers; ++newcomer)
    crowd.emplace_back(Port(), fmt::format("127.0.8.{}", newcomer).c_str());
  EXPECT_THAT(Exchange(Port(), kStatus, {}, "127.0.0.1"), StartsWith("HTTP/1.1 200"));
}

class HttpSlowCrowd : public HttpCrowd, public WithParamInterface<int> {};

/// More addresses than the server has places, each holding one partial request and opening another as soon as it is
/// cut, leave a player at another address its answers, and whole sessions.
TEST_P(HttpSlowCrowd, OfMoreAddressesThanPlacesLeavesAPlayerItsRequestsAndSessions) {
  SwarmPlan plan{.from = LoopbackAddresses(GetParam(), 10),
                 .piece = "POST /account/login HTTP/1.1\r\nHost: crowd\r\nContent-Length: 38\r\n\r\nplatformType"};
  if (!MakeRoomFor(plan)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  const Swarm swarm(Port(), plan);
  ASSERT_TRUE(Eventually([&] { return swarm.IsInFullSwing(); }, kPrompt));

  Answers answers = AskStatus(Port(), kRequests);
  EXPECT_GE(answers.answered, kFewestAnswered) << swarm.Opened() << " links opened";
  for (int session = 0; session < kSessions; ++session) {
    Stranger().Join(fmt::format("Newcomer{}", session));
    GameClient player = Enter({.nickName = fmt::format("Player{}", session), .gold = 10000, .tickets = 1000});
    ExpectPromptAnswers(player);
  }
  answers.Record();
  RecordProperty("crowd_links_opened", swarm.Opened());
}

INSTANTIATE_TEST_SUITE_P(Addresses, HttpSlowCrowd, Values(520, 600));

}  // namespace
}  // namespace Testing
