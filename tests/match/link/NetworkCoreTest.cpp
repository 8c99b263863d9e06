/*
 * Runs the client's socket link against a fake server: failed starts, sending while it connects,
 * cutting the byte stream into messages, and connecting again. The server's address must be
 * announced before SocketStart, and the link makes progress in Tick, so a test ticks before it
 * accepts or waits. Received messages end at "@" and wait in a queue until they are taken.
 */
#include "match/FakeBattleServer.h"
#include "match/link/NetworkCore.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace testing;
using Vask::NetworkCore;
using Status = NetworkCore::Status;

class Transport : public EngineTest {
 protected:
  void Connect() {
    server_.Announce();
    ASSERT_TRUE(link_.SocketStart());
    Tick();
    server_.Accept();
  }

  // Fails after thirty seconds of real time instead of hanging. The assertion leaves this function
  // only, so the caller still runs on.
  void TickUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      Tick();
    }
  }

  // Takes whatever is queued once there is enough, so a surplus message shows up in the caller's
  // comparison.
  std::vector<std::string> Await(size_t count) {
    TickUntil([&] { return link_.GetRecvDataCount() >= count; });
    std::vector<std::string> messages;
    while (const auto message = link_.GetRecvData()) messages.push_back(*message);
    return messages;
  }

  std::string Read(size_t length) {
    std::string bytes;
    while (bytes.size() < length) bytes += server_.Read();
    return bytes;
  }

  FakeBattleServer server_;
  NetworkCore link_;
};

TEST_F(Transport, WithoutAnAddressItMakesNoClient) {
  using Servers = std::vector<Vask::PvpServerInfo>;
  // No server at all, a name where a numeric address is needed, and a port above 65535.
  for (const Servers& servers : {Servers{}, Servers{{1, "localhost", 7351}}, Servers{{1, "127.0.0.1", 70000}}}) {
    Vask::DataMgr::Instance().pvpServerList_ = servers;
    EXPECT_FALSE(link_.SocketStart());
    EXPECT_EQ(link_.GetSocketStatus(), Status::NoClient);
  }
}

TEST_F(Transport, WhatIsSentWhileItConnectsGoesFirst) {
  // Sent before any start, so it is dropped and not kept for the connection to come.
  link_.Send("lost");
  server_.Announce();
  link_.SocketStart();
  for (const char* text : {"1", "2", "3"}) link_.Send(text);
  EXPECT_EQ(link_.GetSocketStatus(), Status::NotOpen);
  Tick();
  link_.Send("4");
  // A second start must not replace the connection or lose what was sent around it.
  link_.SocketStart();
  link_.Send("5");

  server_.Accept();
  EXPECT_EQ(Read(5), "12345");
}

TEST_F(Transport, MessagesSurviveAnyCutAndAnEndlessOneIsSkipped) {
  Connect();
  server_.Write("@one@@two@thr");
  EXPECT_THAT(Await(2), ElementsAre("one", "two"));
  // "ee" completes the "thr" of the write before. The run of x is over the limit and is dropped up
  // to its "@", after which reading goes on with "four".
  server_.Write("ee@" + std::string(3 * NetworkCore::kLongestMessage, 'x') + "@four@");
  EXPECT_THAT(Await(2), ElementsAre("three", "four"));
}

TEST_F(Transport, ANewConnectionForgetsTheOld) {
  Connect();
  server_.Write("unread@half");
  server_.HangUp();
  TickUntil([&] { return link_.GetSocketStatus() == Status::NotOpen; });
  // A message that was complete outlives the hang-up, until the next connection clears it along
  // with "half" and "stale".
  EXPECT_EQ(link_.GetRecvDataCount(), 1U);
  link_.Send("stale");

  Connect();
  link_.Send("fresh");
  EXPECT_EQ(Read(5), "fresh");
  server_.Write("new@");
  EXPECT_THAT(Await(1), ElementsAre("new"));
}

}  // namespace
}  // namespace Testing
