#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "server/Prompt.h"
#include "server/match/BattleServer.h"
#include "server/match/Matchmaker.h"
#include "support/Siege.h"
#include "support/Swarm.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Server;

const std::string kAnn = "100000000001";
const std::string kBob = "100000000002";
/// Connections that the server has not yet taken in when the newcomer comes.
constexpr int kWaiting = 200;

/// A time for the test's figures, in the given unit.
template <typename Unit>
int Count(std::chrono::steady_clock::duration time) {
  return static_cast<int>(std::chrono::duration_cast<Unit>(time).count());
}

/// Links from 15 addresses, all the places that each may hold, that write logins at nearly the whole allowance of a
/// link in a match, and come back as soon as they are cut.
SwarmPlan LoginFlood() {
  return {.from = LoopbackAddresses(15, 20),
          .linksEach = static_cast<int>(BattleLimits{}.linksFromOneAddress) - 1,
          .piece = "200000000001",
          .bytesASecond = 240 << 10,
          .mostTime = std::chrono::seconds(60)};
}

/// A flood of logins keeps neither a seated match from its relay nor a newcomer, behind a queue of connections that
/// the server has not yet taken in, from its welcome.
TEST(LoginFlood, LeavesAMatchItsRelayAndANewcomerItsWelcome) {
  const SwarmPlan plan = LoginFlood();
  if (!AllowOpenFiles(FilesFor(plan) + 2 * kWaiting)) GTEST_SKIP() << "the system allows too few open files for it";
  Matchmaker matchmaker;
  const BattleServer server(matchmaker, "127.0.0.1", 0);
  Wire ann(server.Port(), "127.0.0.1", kPrompt);
  Wire bob(server.Port(), "127.0.0.1", kPrompt);
  ann.Write(kAnn);
  bob.Write(kBob);
  ASSERT_EQ(ann.ReadMessage(), ",0,welcome@");
  ASSERT_EQ(bob.ReadMessage(), ",0,welcome@");
  const std::string join = ",1," + matchmaker.Enter(kAnn, MatchMode::Duel).id + "@";
  ann.Write(join);
  ASSERT_TRUE(Eventually([&] { return matchmaker.Enter(kBob, MatchMode::Duel).host == kAnn; }, kPrompt));
  bob.Write(join);
  ASSERT_EQ(ann.ReadMessage(), ",1," + kBob + "@");

  const Swarm flood(server.Port(), plan);
  const auto links = static_cast<int>(plan.from.size()) * plan.linksEach;
  ASSERT_TRUE(Eventually([&] { return flood.Opened() >= links; }, std::chrono::seconds(20)));
  // Long enough for each of them to have written far more than a login.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::vector<std::chrono::steady_clock::duration> relays;
  for (int ping = 0; ping < 20; ++ping) {
    const auto sent = std::chrono::steady_clock::now();
    ann.Write(",9,ping@");
    ASSERT_EQ(bob.ReadMessage(), ",9,ping@");
    relays.push_back(std::chrono::steady_clock::now() - sent);
  }
  std::ranges::sort(relays);
  RecordProperty("median_relay_us", Count<std::chrono::microseconds>(relays[relays.size() / 2]));
  RecordProperty("slowest_relay_us", Count<std::chrono::microseconds>(relays.back()));

  const Siege waiting(server.Port(),
                      {.idleLinks = kWaiting, .idleFrom = LoopbackAddresses(kWaiting, 30), .reopen = false});
  waiting.WaitUntilIdleLinksAreOpen();
  const auto came = std::chrono::steady_clock::now();
  Wire newcomer(server.Port(), "127.9.9.9", kPrompt);
  newcomer.Write("100000000003");
  EXPECT_EQ(newcomer.ReadMessage(), ",0,welcome@");
  RecordProperty("welcome_ms", Count<std::chrono::milliseconds>(std::chrono::steady_clock::now() - came));
}

}  // namespace
}  // namespace Testing
