#include <deque>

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

const std::string kPlayer = "100000000001";
/// More addresses than the server has places, so that the crowd's places are taken from one another.
constexpr int kCrowdAddresses = 600;
/// Times each address of the crowd comes back, on the average, before the test looks.
constexpr int kReturns = 2;
/// A loaded machine drops some of the crowd's connections at first, which the system tries again a second later.
constexpr std::chrono::seconds kChurning{20};

class ChattyCrowd : public TestWithParam<const char*> {};

/// A crowd of one link to each of more addresses than the server has places, each of which logs in again whenever it
/// is welcomed and comes back as soon as it is cut, leaves a player's link where it is, whatever its address.
TEST_P(ChattyCrowd, LeavesAPlayerFromAnyAddressItsPlace) {
  const SwarmPlan plan{.from = LoopbackAddresses(kCrowdAddresses, 10), .piece = "200000000001", .answerEnd = "@"};
  if (!AllowOpenFiles(FilesFor(plan))) GTEST_SKIP() << "the system allows too few open files for the crowd";
  Matchmaker matchmaker;
  const BattleServer server(matchmaker, "127.0.0.1", 0);
  Wire player(server.Port(), GetParam(), kPrompt);
  player.Write(kPlayer);
  ASSERT_EQ(player.ReadMessage(), ",0,welcome@");
  {
    const Swarm crowd(server.Port(), plan);
    // Links that are turned away come back at once, so that the opened ones may run ahead of those welcomed.
    EXPECT_TRUE(Eventually(
        [&] { return crowd.Opened() >= kReturns * kCrowdAddresses && crowd.Answered() > kCrowdAddresses; }, kChurning))
        << crowd.Opened() << " links opened, " << crowd.Answered() << " welcomed";
  }
  player.Write(kPlayer);
  EXPECT_EQ(player.ReadMessage(), ",0,welcome@");
}

INSTANTIATE_TEST_SUITE_P(From, ChattyCrowd, Values("127.0.0.1", "127.9.9.9", "127.255.255.254"));

/// Players who log in beside such a crowd, and wait quietly for a match as a search does, keep their links however
/// often the crowd comes back, as on a quiet server: the crowd's own chatter makes way first.
TEST(ChattyCrowd, LeavesPlayersWhoComeWhileItChattersTheirPlaces) {
  const SwarmPlan plan{.from = LoopbackAddresses(kCrowdAddresses, 10), .piece = "200000000001", .answerEnd = "@"};
  if (!AllowOpenFiles(FilesFor(plan))) GTEST_SKIP() << "the system allows too few open files for the crowd";
  Matchmaker matchmaker;
  const BattleServer server(matchmaker, "127.0.0.1", 0);
  const Swarm crowd(server.Port(), plan);
  ASSERT_TRUE(Eventually([&] { return crowd.IsInFullSwing(); }, kChurning));
  std::deque<Wire> players;
  for (const char* from : {"127.9.9.1", "127.9.9.2", "127.9.9.3", "127.9.9.4", "127.9.9.5", "127.9.9.6"}) {
    Wire& player = players.emplace_back(server.Port(), from, kPrompt);
    player.Write(kPlayer);
    EXPECT_EQ(player.ReadMessage(), ",0,welcome@") << from;
  }
  const int opened = crowd.Opened();
  EXPECT_TRUE(Eventually([&] { return crowd.Opened() >= opened + kReturns * kCrowdAddresses; }, kChurning))
      << crowd.Opened() - opened << " links opened";
  // As the game searches again: a login while it searches would be out of turn.
  for (Wire& player : players) {
    player.Write(",quit@" + kPlayer);
    EXPECT_EQ(player.ReadMessage(), ",0,welcome@");
  }
}

}  // namespace
}  // namespace Testing
