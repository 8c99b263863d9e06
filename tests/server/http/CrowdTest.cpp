#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include "server/ServerTest.h"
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
constexpr std::string_view kStatus = "POST /server/status HTTP/1.1\r\nHost: crowd\r\nContent-Length: 0\r\n\r\n";

/// A login that the game commits, as a real one does.
std::string Login(const std::string& platformId) {
  const std::string form = fmt::format("platformType=6&platformId={}&language=0", platformId);
  return fmt::format("POST /account/login HTTP/1.1\r\nHost: crowd\r\nContent-Length: {}\r\n\r\n{}", form.size(), form);
}

class HttpCrowd : public ServerTest {};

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

  int answered = 0;
  std::vector<milliseconds> waits;
  for (int request = 0; request < kRequests; ++request) {
    const auto start = std::chrono::steady_clock::now();
    const std::string reply = Exchange(Port(), kStatus, {}, "127.0.0.1");
    if (!reply.starts_with("HTTP/1.1 200") || reply.find("apiVer") == std::string::npos) continue;
    ++answered;
    waits.push_back(std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start));
  }
  const int crowdAnswered = swarm.Answered();
  EXPECT_GE(answered, kFewestAnswered) << swarm.Opened() << " links opened";
  // The crowd is served too, in its turns.
  EXPECT_GT(crowdAnswered, kRequests);
  std::ranges::sort(waits);
  if (!waits.empty()) {
    RecordProperty("median_ms", static_cast<int>(waits[waits.size() / 2].count()));
    RecordProperty("worst_ms", static_cast<int>(waits.back().count()));
  }
  RecordProperty("answered", answered);
  RecordProperty("crowd_links_opened", swarm.Opened());
  RecordProperty("crowd_answered", crowdAnswered);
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

class HttpTurns : public ServerTest {};

TEST_F(HttpTurns, ARequestWaitingForOneMakesWayAndIsRefusedAtItsDeadlineButOneTakenIsAnswered) {
  // The game is held in its first request until the test lets it go.
  struct Hold {
    std::atomic<bool> armed = false;
    std::atomic<bool> holding = false;
    std::atomic<bool> released = false;
  };
  const auto hold = std::make_shared<Hold>();
  // The deadline passes when the test says, however long the machine takes to get the requests in.
  StillClock steady;
  httpLimits_.mostLinksPerAddress = 4;
  server_.emplace(Server::Options{.dataDir = dir_.Path(),
                                  .assets = AssetDir(),
                                  .clock =
                                      [this, hold] {
                                        if (hold->armed.exchange(false)) {
                                          hold->holding = true;
                                          while (!hold->released) std::this_thread::yield();
                                        }
                                        return Server::Moment{now_, std::chrono::hours(9)};
                                      },
                                  .steadyTime = steady.Reading(),
                                  .seed = 1,
                                  .http = httpLimits_});
  hold->armed = true;
  std::deque<Wire> links;
  links.emplace_back(Port(), "127.0.0.1", kPrompt).Write(kStatus);
  ASSERT_TRUE(Eventually([&] { return hold->holding.load(); }, kPrompt));
  // The game takes one more while it answers, whichever the server reads first; the others wait, and the fifth at
  // the cap takes the place of one.
  for (int link = 0; link < 4; ++link) links.emplace_back(Port(), "127.0.0.1", kPrompt).Write(kStatus);
  const auto ended = [&] {
    return std::ranges::count_if(links, [](const Wire& link) {
      pollfd state{.fd = link.Number(), .events = POLLIN | POLLRDHUP, .revents = 0};
      return poll(&state, 1, 0) != 0;
    });
  };
  EXPECT_TRUE(Eventually([&] { return ended() == 1; }, kPrompt));
  // The last two wait out their deadline, which the fifth's may have begun only now.
  steady.Advance(2 * httpLimits_.requestDeadline);
  EXPECT_TRUE(Eventually([&] { return ended() == 3; }, kPrompt));
  hold->released = true;
  std::vector<std::string> statuses;
  statuses.reserve(links.size());
  for (Wire& link : links) statuses.push_back(StatusOf(link));
  EXPECT_THAT(statuses, UnorderedElementsAre("HTTP/1.1 200 OK", "HTTP/1.1 200 OK", "HTTP/1.1 503 Service Unavailable",
                                             "HTTP/1.1 503 Service Unavailable", ""));
}

}  // namespace
}  // namespace Testing
