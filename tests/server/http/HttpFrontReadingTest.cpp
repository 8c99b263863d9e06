#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include "core/tables/TableReading.h"
#include "server/ServerTest.h"
#include "server/http/Form.h"
#include "server/rules/Player.h"
#include "support/Siege.h"
#include "support/StillClock.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using namespace testing;
using namespace std::string_literals;

const std::string kForm = "platformType=6&platformId=x&language=0";

std::string Login(std::string_view headers, std::string_view form = kForm) {
  return fmt::format("POST /account/login HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", headers, form.size(), form);
}

/// Holds the game in its clock, once armed, until it is opened: the request that it has taken then waits there.
class Gate {
 public:
  void Arm() {
    const std::lock_guard lock(mutex_);
    armed_ = true;
  }
  /// Where the game reads its clock.
  void Pass() {
    std::unique_lock lock(mutex_);
    if (!std::exchange(armed_, false)) return;
    holding_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  bool AwaitHolding(std::chrono::seconds patience) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [this] { return holding_; });
  }
  void Open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool armed_ = false;
  bool holding_ = false;
  bool open_ = false;
};

/// All that the other side sends until it closes the link.
std::string ReadToClose(const Wire& wire) {
  std::string bytes;
  std::array<char, 4096> buffer{};
  for (ssize_t got = 0; (got = recv(wire.Number(), buffer.data(), buffer.size(), 0)) > 0;) {
    bytes.append(buffer.data(), static_cast<size_t>(got));
  }
  return bytes;
}

class HttpFrontReading : public ServerTest {
 protected:
  ~HttpFrontReading() override { gate_->Open(); }

  bool HasJoined(const std::string& nickName) {
    bool joined = false;
    server_->Game().Transact(
        [&](Server::World& world) { joined = Server::Player::WithNickName(world, nickName).has_value(); });
    return joined;
  }

  /// With a game that waits at the `gate_` once it is armed.
  void RestartBehindTheGate() {
    server_.emplace(Server::Options{.dataDir = dir_.Path(),
                                    .assets = AssetDir(),
                                    .clock =
                                        [this, gate = gate_] {
                                          gate->Pass();
                                          return Server::Moment{now_, std::chrono::hours(9)};
                                        },
                                    .seed = 1,
                                    .http = httpLimits_});
  }

  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

TEST_F(HttpFrontReading, AHeadThatReadersCouldTakeForAnotherIsRefused) {
  EXPECT_THAT(Exchange(Port(), Login("Host: a\r\n")), EndsWith(R"("{\"result\":1}")"));
  EXPECT_THAT(Exchange(Port(), "GET http://a/nothing.png HTTP/1.1\r\nHost: a\r\n\r\n"), StartsWith("HTTP/1.1 404"));
  const std::string cases[] = {
      // Whoever takes a bare CR for a line end reads an empty form here, another reader a body of 5 bytes.
      Login("Host: a\r\nX: a\rContent-Length: 5\r\n", "abcde"),
      Login("Host: a\r\nX\0Y: 1\r\n"s),
      Login("Host: a\r\nX: \x1B[2J\r\n"),
      Login(""),
      Login("Host: a\r\nHost: b\r\n"),
      "GET /a\tb HTTP/1.1\r\nHost: a\r\n\r\n",
  };
  for (const std::string& request : cases) {
    EXPECT_THAT(Exchange(Port(), request), StartsWith("HTTP/1.1 400 Bad Request")) << fmt::format("{:?}", request);
  }
}

TEST_F(HttpFrontReading, ABodyLongerThanAnyFormIsRefusedBeforeItIsSent) {
  const std::string head = "POST /account/login HTTP/1.1\r\nHost: a\r\nContent-Length: 500000\r\n";
  // The body is sent only once the server has answered the head.
  const std::string waiting = Exchange(Port(), head + "Expect: 100-continue\r\n\r\n", std::string(500'000, 'a'));
  EXPECT_THAT(waiting, StartsWith("HTTP/1.1 413 Content Too Large\r\n"));
  EXPECT_THAT(waiting, Not(HasSubstr("100 Continue")));
  EXPECT_THAT(Exchange(Port(), head + "\r\n"), StartsWith("HTTP/1.1 413 Content Too Large\r\n"));

  const std::string longest(Server::Form::kMostBytes, 'a');
  EXPECT_THAT(Exchange(Port(), Login("Host: a\r\n", longest)), HasSubstr(R"(\"result\":20)"));
  EXPECT_THAT(Exchange(Port(), Login("Host: a\r\n", longest + 'a')), StartsWith("HTTP/1.1 413"));
}

TEST_F(HttpFrontReading, ARequestThatTheGameHasTakenIsAnsweredThoughItsDeadlinePassesMeanwhile) {
  // The front's clock moves only while the game answers: past the deadline, and the game goes on once the front has
  // closed the connection that was late.
  StillClock steady;
  std::optional<Wire> slow;
  std::atomic<bool> armed = false;
  std::atomic<bool> closedMeanwhile = false;
  const auto awaitClose = [&] {
    pollfd state{.fd = slow->Number(), .events = POLLRDHUP, .revents = 0};
    return poll(&state, 1, static_cast<int>(std::chrono::milliseconds(kPrompt).count())) == 1;
  };
  server_.emplace(Server::Options{.dataDir = dir_.Path(),
                                  .assets = AssetDir(),
                                  .clock =
                                      [&, deadline = httpLimits_.requestDeadline] {
                                        if (armed.exchange(false)) {
                                          steady.Advance(2 * deadline);
                                          closedMeanwhile = awaitClose();
                                        }
                                        return Server::Moment{now_, std::chrono::hours(9)};
                                      },
                                  .steadyTime = steady.Reading(),
                                  .seed = 1,
                                  .http = httpLimits_});
  const std::string form = "nickName=Racer&nation=0&platformType=6&platformId=";
  const std::string join = fmt::format("POST /{} HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n{}",
                                       Vask::LoadSystemInfo(AssetDir()).JoinApi, form.size(), form);
  // Taken in before the join, as connections are accepted in turn, and still without its last byte when the
  // deadline passes.
  slow.emplace(Port(), "127.0.0.1", kPrompt);
  slow->Write(join.substr(0, join.size() - 1));
  armed = true;
  EXPECT_THAT(Exchange(Port(), join), StartsWith("HTTP/1.1 200 OK"));
  EXPECT_FALSE(armed) << "the game never read its clock";
  EXPECT_TRUE(closedMeanwhile) << "the front kept the late connection";
  EXPECT_TRUE(HasJoined("Racer"));
  server_.reset();
}

TEST_F(HttpFrontReading, ARequestThatTheGameHasTakenNeverMakesWayAtTheCapOfItsAddress) {
  constexpr size_t kCap = 4;
  httpLimits_.mostLinksPerAddress = kCap;
  RestartBehindTheGate();
  const std::string login = Login("Host: a\r\n");
  Wire taken(Port(), "127.0.0.1", kPrompt);
  gate_->Arm();
  taken.Write(login);
  ASSERT_TRUE(gate_->AwaitHolding(kPrompt));

  // The rest of the address's cap, each with its request begun, and none as old as the one that the game holds.
  std::deque<Wire> begun;
  for (size_t i = 1; i < kCap; ++i) begun.emplace_back(Port(), "127.0.0.1", kPrompt).Write(login.substr(0, 40));
  EXPECT_THAT(Exchange(Port(), "GET /nothing.png HTTP/1.1\r\nHost: a\r\n\r\n"), StartsWith("HTTP/1.1 404"));
  gate_->Open();
  EXPECT_THAT(ReadToClose(taken), AllOf(StartsWith("HTTP/1.1 200 OK"), EndsWith(R"("{\"result\":1}")")));
}

}  // namespace
}  // namespace Testing
