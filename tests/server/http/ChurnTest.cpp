#include <atomic>
#include <deque>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/ServerTest.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using namespace testing;
using std::chrono::milliseconds;

/// Each attacker keeps this many connections of its own open, a byte sent on each, at most.
constexpr size_t kHeldByAnAttacker = 300;
constexpr int kPlayers = 40;
/// Players at once from one address, far fewer than each attacker holds.
constexpr int kPlayersAtOnce = 8;
/// On a slow network the body may come a while after the head.
constexpr milliseconds kBodyLate{300};

/// A connection from that address of the loopback network, or -1.
int Connect(int port, const std::string& from) {
  const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  setsockopt(link, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
  sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {inet_addr(from.c_str())}, .sin_zero = {}};
  sockaddr_in remote{.sin_family = AF_INET,
                     .sin_port = htons(static_cast<uint16_t>(port)),
                     .sin_addr = {htonl(INADDR_LOOPBACK)},
                     .sin_zero = {}};
  if (link >= 0 && bind(link, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
      connect(link, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0) {
    return link;
  }
  if (link >= 0) close(link);
  return -1;
}

/// Closed at once, without the wait that would tie its port up.
void Reset(int link) {
  const linger abort{.l_onoff = 1, .l_linger = 0};
  setsockopt(link, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  close(link);
}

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
    std::deque<int> held;
    while (!stop_) {
      const int link = Connect(port, from);
      if (link < 0) continue;
      ++opened_;
      send(link, "P", 1, MSG_NOSIGNAL);
      held.push_back(link);
      if (held.size() > kHeldByAnAttacker) Reset(std::exchange(held.front(), -1)), held.pop_front();
    }
    for (const int link : held) Reset(link);
  }

  std::atomic<bool> stop_ = false;
  std::atomic<int> opened_ = 0;
  std::vector<std::jthread> attackers_;
};

/// A login whose body comes `kBodyLate` after its head. Answers the reply.
std::string LoginSlowly(int port) {
  const std::string form = "platformType=6&platformId=x&language=0";
  const std::string head = fmt::format("POST /account/login HTTP/1.1\r\nContent-Length: {}\r\n\r\n", form.size());
  const int link = Connect(port, "127.0.0.1");
  const timeval patience{.tv_sec = 5, .tv_usec = 0};
  setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string reply;
  if (link < 0 || send(link, head.data(), head.size(), MSG_NOSIGNAL) < 0) return reply;
  std::this_thread::sleep_for(kBodyLate);
  send(link, form.data(), form.size(), MSG_NOSIGNAL);
  std::array<char, 4096> bytes{};
  for (ssize_t got = 0; (got = recv(link, bytes.data(), bytes.size(), 0)) > 0;)
    reply.append(bytes.data(), static_cast<size_t>(got));
  close(link);
  return reply;
}

class HttpChurn : public ServerTest, public WithParamInterface<int> {};

TEST_P(HttpChurn, AtTheServersCapASlowRequestFromAnotherAddressOutlastsIt) {
  if (!AllowOpenFiles(4000)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  std::vector<std::string> from;
  for (int address = 0; address < GetParam(); ++address) from.push_back(fmt::format("127.0.0.{}", 10 + address));
  const Churn churn(Port(), from);
  while (churn.Opened() < static_cast<int>(Server::HttpLimits().mostLinks)) std::this_thread::yield();

  int answered = 0;
  for (int wave = 0; wave < kPlayers / kPlayersAtOnce; ++wave) {
    std::vector<std::future<std::string>> replies;
    for (int player = 0; player < kPlayersAtOnce; ++player) {
      replies.push_back(std::async(std::launch::async, LoginSlowly, Port()));
    }
    for (auto& reply : replies) answered += reply.get().ends_with(R"("{\"result\":1}")") ? 1 : 0;
  }
  EXPECT_EQ(answered, kPlayers) << churn.Opened() << " connections opened";
}

INSTANTIATE_TEST_SUITE_P(FromAttackers, HttpChurn, Values(2, 16));

}  // namespace
}  // namespace Testing
