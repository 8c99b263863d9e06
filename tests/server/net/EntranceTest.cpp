#include <deque>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <gmock/gmock.h>

#include "server/net/Entrance.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using Server::Entrance;

/// The connections that wait when the entrance has its turn are taken in up to its bound, even when each one taken in
/// connects again at once, as a crowd does that is cut as soon as it comes: the turn ends, and the server's links have
/// theirs.
TEST(Entrance, TakesInTheWaitingConnectionsUpToItsBoundInATurn) {
  constexpr int kWaiting = 5;
  // Far more than any bound below: an endless turn would take in all of them.
  constexpr size_t kComebacks = 200;
  struct Case {
    size_t mostEachTurn;
    bool comesBack;
    size_t taken;
  };
  for (const Case& each : {Case{1, false, 1}, Case{64, false, kWaiting}, Case{1, true, 1}, Case{8, true, 8}}) {
    asio::io_context context;
    std::vector<asio::ip::tcp::socket> admitted;
    std::deque<Wire> clients;
    int port = 0;
    const Entrance entrance(
        context, "test server", "127.0.0.1", 0,
        [&](asio::ip::tcp::socket&& socket) {
          admitted.push_back(std::move(socket));
          if (each.comesBack && admitted.size() < kComebacks) clients.emplace_back(port);
        },
        each.mostEachTurn);
    port = entrance.Port();
    for (int i = 0; i < kWaiting; ++i) clients.emplace_back(port);
    context.run_one();
    EXPECT_EQ(admitted.size(), each.taken) << each.mostEachTurn << (each.comesBack ? " with comebacks" : "");
  }
}

}  // namespace
}  // namespace Testing
