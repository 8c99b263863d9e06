/*
 * Drives a TcpClient against a listener in the same process, with Tick delivering what the socket
 * has to report. The fixture turns the client's signals into a list of event names and one string
 * of received bytes, so the tests can check both the order and the number of events.
 */
#include <thread>

#include "support/EngineTest.h"
#include "support/Listener.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class Tcp : public Testing::EngineTest {
 protected:
  Tcp() {
    client_->opened.Subscribe(&owner_, [this] { events_.emplace_back("opened"); });
    client_->closed.Subscribe(&owner_, [this] { events_.emplace_back("closed"); });
    client_->failed.Subscribe(&owner_, [this](std::string_view) { events_.emplace_back("failed"); });
    client_->received.Subscribe(&owner_, [this](std::string_view bytes) {
      EXPECT_LE(bytes.size(), Engine::TcpClient::kLongestRead);
      received_ += bytes;
    });
  }

  void Connect() {
    client_->Open("127.0.0.1", server_.Port());
    Tick();
    server_.Accept();
  }
  /// Fails the test when the condition does not come about within a few seconds.
  void TickUntil(const std::function<bool()>& condition) {
    // FAIL leaves only this function, so after a timeout the caller goes on to its own checks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) FAIL() << "it never came to that";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Tick();
    }
  }

  Testing::Listener server_;
  Engine::Object owner_;
  std::unique_ptr<Engine::TcpClient> client_ = Engine::Sockets::Instance().MakeTcpClient();
  std::vector<std::string> events_;
  std::string received_;
};

TEST_F(Tcp, TalksUntilEitherSideClosesAndOpensAgain) {
  // Sent before there is a link, so it is dropped: the server's first read below holds only
  // "hello@".
  client_->Send("too early");
  Connect();
  // Opening an open client changes nothing, which the single "opened" before the first "closed"
  // confirms.
  client_->Open("127.0.0.1", server_.Port());
  client_->Send("hello@");
  EXPECT_EQ(server_.Read(), "hello@");

  const std::string lastWords(20000, 'x');
  server_.Write(lastWords);
  // The hang-up follows the data at once, so the client must hand over all 20,000 bytes before it
  // reports the close.
  server_.HangUp();
  TickUntil([this] { return !client_->IsOpen(); });
  EXPECT_EQ(received_, lastWords);

  Connect();
  client_->Close();
  EXPECT_EQ(server_.Read(), "");
  // Further ticks give a second "closed" the chance to show up.
  Tick(3);
  EXPECT_THAT(events_, ElementsAre("opened", "closed", "opened", "closed"));
}

TEST_F(Tcp, AFailureToOpenArrivesInTheNextTick) {
  const Testing::ClosedPort closed;
  // The last port would wrap round to the listening one if cut to 16 bits: 5000 + 65536 = 70536,
  // which becomes 5000.
  const std::pair<const char*, int> cases[] = {
      {"127.0.0.1", closed.Port()}, {"localhost", server_.Port()}, {"127.0.0.1", server_.Port() + 65536}};
  for (const auto& [address, port] : cases) {
    client_->Open(address, port);
    EXPECT_TRUE(events_.empty());
    Tick();
    EXPECT_THAT(std::exchange(events_, {}), ElementsAre("failed")) << address << ':' << port;
  }
}

TEST_F(Tcp, APeerThatReadsNothingIsDroppedWithoutBlocking) {
  Connect();
  // At most 200 MiB, more than the socket buffers are expected to take, so the client has to give
  // up on the peer.
  for (int sends = 0; sends < 200 && client_->IsOpen(); ++sends) {
    client_->Send(std::string(1 << 20, 'x'));
    Tick();
  }
  EXPECT_THAT(events_, ElementsAre("opened", "closed"));
}

TEST_F(Tcp, AHandlerMayDestroyItsClient) {
  client_->received.Subscribe(&owner_, [this](std::string_view) { client_.reset(); });
  Connect();
  server_.Write("bye");
  TickUntil([this] { return !client_; });
  EXPECT_EQ(server_.Read(), "");
  // Destroying the client ends the link, as the empty read shows, but announces no "closed".
  EXPECT_THAT(events_, ElementsAre("opened"));
}

}  // namespace
}  // namespace Platform
