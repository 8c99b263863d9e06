#include <atomic>
#include <deque>
#include <future>
#include <thread>

#include <fmt/format.h>
#include <sys/socket.h>

#include "server/ServerTest.h"
#include "support/Siege.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using namespace testing;

/// Each attacker keeps this many connections of its own open, a byte sent on each, at most.
constexpr size_t kHeldByAnAttacker = 300;
constexpr int kPlayers = 40;
/// Players at once from one address, far fewer than each attacker holds.
constexpr int kPlayersAtOnce = 8;
/// On a slow network the body may come a while after the head: long enough for the churn to open several times the
/// connections that the server holds.
constexpr int kTurnoversBeforeTheBody = 4;

/// Opens connection after connection from each address, as fast as it can, and sends one byte on each, until it
/// is destroyed.
class Churn {
 public:
  Churn(int port, const std::vector<std::string>& from) {
    for (const std::string& address : from) attackers_.emplace_back([this, port, address] { Attack(port, address); });
  }
  ~Churn() {
    stop_ = true;
    attackers_.clear();
  }
  int Opened() const { return opened_; }

 private:
  void Attack(int port, const std::string& from) {
    std::deque<Wire> held;
    while (!stop_) {
      try {
        held.emplace_back(port, from.c_str()).Write("P");
        ++opened_;
      } catch (const std::system_error&) {  // out of ports or files for a moment
        continue;
      }
      if (held.size() > kHeldByAnAttacker) held.pop_front();
    }
  }

  std::atomic<bool> stop_ = false;
  std::atomic<int> opened_ = 0;
  std::vector<std::jthread> attackers_;
};

/// A login whose body comes once the churn has turned the server's connections over `kTurnoversBeforeTheBody` times
/// since its head. Answers the reply.
std::string LoginSlowly(int port, const Churn& churn) {
  const std::string form = "platformType=6&platformId=x&language=0";
  Wire player(port, "127.0.0.1", std::chrono::seconds(5));
  player.Write(
      fmt::format("POST /account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", form.size()));
  const int opened = churn.Opened() + kTurnoversBeforeTheBody * static_cast<int>(Server::HttpLimits().mostLinks);
  EXPECT_TRUE(Eventually([&] { return churn.Opened() >= opened; }, kPrompt)) << "the churn has stalled";
  player.Write(form);
  std::string reply;
  std::array<char, 4096> bytes{};
  for (ssize_t got = 0; (got = recv(player.Number(), bytes.data(), bytes.size(), 0)) > 0;) {
    reply.append(bytes.data(), static_cast<size_t>(got));
  }
  return reply;
}

class HttpChurn : public ServerTest, public WithParamInterface<int> {};

TEST_P(HttpChurn, AtTheServersCapASlowRequestFromAnotherAddressOutlastsIt) {
  if (!AllowOpenFiles(4000)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  std::vector<std::string> from(static_cast<size_t>(GetParam()));
  for (size_t address = 0; address < from.size(); ++address) from[address] = fmt::format("127.0.0.{}", 10 + address);
  const Churn churn(Port(), from);
  const auto end = std::chrono::steady_clock::now() + kPrompt;
  while (churn.Opened() < static_cast<int>(Server::HttpLimits().mostLinks) && std::chrono::steady_clock::now() < end) {
    std::this_thread::yield();
  }

  int answered = 0;
  for (int wave = 0; wave < kPlayers / kPlayersAtOnce; ++wave) {
    std::array<std::future<std::string>, kPlayersAtOnce> replies;
    for (auto& reply : replies) reply = std::async(std::launch::async, LoginSlowly, Port(), std::cref(churn));
    for (auto& reply : replies) answered += reply.get().ends_with(R"("{\"result\":1}")") ? 1 : 0;
  }
  EXPECT_EQ(answered, kPlayers) << churn.Opened() << " connections opened";
}

INSTANTIATE_TEST_SUITE_P(FromAttackers, HttpChurn, Values(2, 16));

}  // namespace
}  // namespace Testing
