#include <algorithm>
#include <array>
#include <deque>
#include <latch>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "server/Prompt.h"
#include "server/match/BattleServer.h"
#include "server/match/Matchmaker.h"
#include "support/Memory.h"
#include "support/StillClock.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Server;

/// Both ends of every link, and the rest.
constexpr size_t kCrowdFiles = 2000;

/// A link that knows how much it has said, so that the test can wait until the server has acted on all of it.
class Talker {
 public:
  Talker(const BattleServer& server, const char* from) : server_(server), wire_(server.Port(), from, kPrompt) {}

  void Say(std::string_view bytes) {
    wire_.Write(bytes);
    said_ += bytes.size();
  }
  std::string Hear() { return wire_.ReadMessage(); }
  /// Whether the server closes it, within the patience.
  bool IsClosed() {
    try {
      wire_.AwaitClose();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  /// Until the server has acted on what it said, within bounds. The links come from several addresses, and two of
  /// them may have the same port.
  bool IsHeard() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(wire_.Number(), reinterpret_cast<sockaddr*>(&local), &size);
    std::array<char, INET_ADDRSTRLEN> address{};
    inet_ntop(AF_INET, &local.sin_addr, address.data(), address.size());
    const auto end = std::chrono::steady_clock::now() + kPrompt;
    while (!server_.AnswerLength(address.data(), ntohs(local.sin_port), said_)) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

 private:
  const BattleServer& server_;
  Wire wire_;
  size_t said_ = 0;
};

class SeatedCrowd : public Test {
 protected:
  explicit SeatedCrowd(const BattleLimits& limits = {}, SteadyTime time = std::chrono::steady_clock::now)
      : matchmaker_(time), server_(matchmaker_, "127.0.0.1", 0, limits, time) {}

  /// Logs both in, and asks to seat them in a duel of their own. Answers the host.
  Talker& Pair(const std::string& host, const std::string& guest, const char* from) {
    Talker& one = talkers_.emplace_back(server_, from);
    Talker& other = talkers_.emplace_back(server_, from);
    one.Say(host);
    other.Say(guest);
    EXPECT_EQ(one.Hear(), ",0,welcome@");
    EXPECT_EQ(other.Hear(), ",0,welcome@");
    const std::string join = ",1," + matchmaker_.Enter(host, MatchMode::Duel).id + "@";
    one.Say(join);
    // A guest is sent only to a host who has come.
    EXPECT_TRUE(one.IsHeard());
    matchmaker_.Enter(guest, MatchMode::Duel);
    other.Say(join);
    EXPECT_TRUE(other.IsHeard());
    return one;
  }

  Matchmaker matchmaker_;
  BattleServer server_;
  std::deque<Talker> talkers_;
};

/// A reader that never reads goes after the patience; here it is short, as the test waits for it.
class ImpatientSeatedCrowd : public SeatedCrowd {
 protected:
  ImpatientSeatedCrowd() : SeatedCrowd({.patience = std::chrono::seconds(3)}) {}
};

struct StillTime {
  StillClock clock;
};

/// Its clock stands still, so that a link's allowance is what it may write at once.
class StillSeatedCrowd : StillTime, public SeatedCrowd {
 protected:
  StillSeatedCrowd() : SeatedCrowd({}, clock.Reading()) {}
};

TEST_F(SeatedCrowd, OfTwoAccountsFromSixteenAddressesCannotKeepANewPlayerFromASeat) {
  if (!AllowOpenFiles(kCrowdFiles)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  const BattleLimits limits;
  constexpr int kAddresses = 16;
  for (int address = 0; address < kAddresses; ++address) {
    const std::string from = fmt::format("127.0.0.{}", 10 + address);
    for (size_t pair = 0; pair < limits.links / kAddresses / 2; ++pair)
      Pair("400000000001", "400000000002", from.c_str());
  }

  Talker& carol = Pair("100000000004", "100000000005", "127.0.0.1");
  EXPECT_EQ(carol.Hear(), ",1,100000000005@");
  Talker& dave = talkers_.back();
  carol.Say(",9,ping@");
  EXPECT_EQ(dave.Hear(), ",9,ping@");
}

/// Each guest of these rooms never reads what its host writes, far more than a match writes but within its allowance.
/// The server holds little of it for each room, and drops the guest, which leaves the host its link.
TEST_F(ImpatientSeatedCrowd, OfReadersThatNeverReadHoldsLittleOfTheServersMemory) {
  if (!AllowOpenFiles(kCrowdFiles)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  constexpr int kRooms = 32;
  constexpr size_t kWritten = size_t{600} << 10;
  /// What a room may hold at most: the backlog, a message and the read buffers, many times over.
  constexpr size_t kMostARoom = size_t{256} << 10;
  std::vector<Talker*> hosts;
  for (int room = 0; room < kRooms; ++room) {
    const std::string from = fmt::format("127.0.1.{}", 1 + room / 8);
    hosts.push_back(&Pair(fmt::format("5{:011}", 2 * room), fmt::format("5{:011}", 2 * room + 1), from.c_str()));
    ASSERT_THAT(hosts.back()->Hear(), StartsWith(",1,"));
  }
  const std::string packet = ",9," + std::string(8000, 'x') + "@";
  // All at once, so that the rooms hold what they hold together. A host is not read while its guest holds too much.
  // The writers' stacks are taken before the bound.
  std::latch start(1);
  std::vector<std::thread> writers;
  writers.reserve(hosts.size());
  for (Talker* host : hosts) {
    writers.emplace_back([host, &packet, &start] {
      start.wait();
      for (size_t written = 0; written < kWritten; written += packet.size()) host->Say(packet);
    });
  }
  const MemoryBound bound(std::uintmax_t{1} << 30);
  start.count_down();
  for (std::thread& writer : writers) writer.join();
  for (Talker* host : hosts) EXPECT_TRUE(host->IsHeard());
  EXPECT_LT(bound.PeakGrowth(), kRooms * kMostARoom);
  RecordProperty("peak_growth_kib_a_room", static_cast<int>(bound.PeakGrowth() / kRooms >> 10));
  for (Talker& talker : talkers_) {
    if (std::ranges::find(hosts, &talker) != hosts.end()) continue;
    EXPECT_TRUE(talker.IsClosed());
  }
  for (Talker* host : hosts) {
    host->Say("100000000009");
    EXPECT_EQ(host->Hear(), ",0,welcome@");
  }
}

/// A host who writes all that its allowance lets it at once, far more than a match writes, to a guest who reads as a
/// game does, once a frame and sometimes after a pause, leaves the guest its link and its seat.
TEST_F(StillSeatedCrowd, OfOneFloodingHostCannotDropAGuestWhoReads) {
  Talker& host = Pair("600000000001", "600000000002", "127.0.0.1");
  ASSERT_THAT(host.Hear(), StartsWith(",1,"));
  Talker& guest = talkers_.back();
  const std::string packet = ",9," + std::string(8000, 'x') + "@";
  constexpr int kPackets = 120;
  std::thread flood([&] {
    for (int sent = 0; sent < kPackets; ++sent) host.Say(packet);
    host.Say(",9,end@");
  });
  // A frame that takes long: the game reads nothing meanwhile.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  int heard = 0;
  for (std::string message = guest.Hear(); message == packet; message = guest.Hear()) ++heard;
  flood.join();
  EXPECT_EQ(heard, kPackets);
  guest.Say(",9,back@");
  EXPECT_EQ(host.Hear(), ",9,back@");
}

}  // namespace
}  // namespace Testing
