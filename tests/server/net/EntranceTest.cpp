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

/// The connections that wait when the entrance has its turn: one of them is taken in, or all, as it is told.
TEST(Entrance, TakesInOneWaitingConnectionOrAllOfThemInATurn) {
  constexpr int kWaiting = 5;
  for (const auto& [turn, taken] :
       {std::pair(Entrance::Turn::One, 1), std::pair(Entrance::Turn::AllWaiting, kWaiting)}) {
    asio::io_context context;
    std::vector<asio::ip::tcp::socket> admitted;
    const Entrance entrance(
        context, "test server", "127.0.0.1", 0,
        [&](asio::ip::tcp::socket&& socket) { admitted.push_back(std::move(socket)); }, turn);
    std::deque<Wire> clients;
    for (int i = 0; i < kWaiting; ++i) clients.emplace_back(entrance.Port());
    context.run_one();
    EXPECT_EQ(admitted.size(), taken);
  }
}

}  // namespace
}  // namespace Testing
