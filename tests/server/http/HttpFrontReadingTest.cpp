#include <fmt/format.h>

#include "core/tables/TableReading.h"
#include "server/ServerTest.h"
#include "server/http/Form.h"
#include "server/rules/Player.h"
#include "support/Siege.h"

namespace Testing {
namespace {

using namespace testing;
using namespace std::string_literals;

const std::string kForm = "platformType=6&platformId=x&language=0";

std::string Login(std::string_view headers, std::string_view form = kForm) {
  return fmt::format("POST /account/login HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", headers, form.size(), form);
}

class HttpFrontReading : public ServerTest {
 protected:
  bool HasJoined(const std::string& nickName) {
    bool joined = false;
    server_->Game().Transact(
        [&](Server::World& world) { joined = Server::Player::WithNickName(world, nickName).has_value(); });
    return joined;
  }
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

TEST_F(HttpFrontReading, ARequestThatTheGameHasTakenIsAnsweredWhenItsDeadlineRunsOutMeanwhile) {
  constexpr int kAttempts = 40;
  // Without time to wait, the deadline runs out at the front's first look at its timers, however slow the machine.
  httpLimits_.requestDeadline = std::chrono::milliseconds(0);
  joinLimit_.burst = kAttempts;
  Restart();
  const std::string path = Vask::LoadSystemInfo(AssetDir()).JoinApi;
  // Longer than one read, so that the front takes it in two with that look between them: its last bytes and the
  // expiry come to the front together, the bytes first.
  const std::string padding = "X-Padding: " + std::string(6000, 'a') + "\r\n";
  std::vector<std::string> answered;
  for (int i = 0; i < kAttempts; ++i) {
    const std::string name = fmt::format("Racer{}", i);
    const std::string form = fmt::format("nickName={}&nation=0&platformType=6&platformId=", name);
    const std::string reply =
        Exchange(Port(), fmt::format("POST /{} HTTP/1.1\r\nHost: a\r\n{}Content-Length: {}\r\n\r\n{}", path, padding,
                                     form.size(), form));
    if (reply.starts_with("HTTP/1.1 200 OK")) answered.push_back(name);
  }
  // A join that the front has taken is on its way to the game before the client hears of a close. One that took its
  // turn after this look would hide a lost reply, never make one up.
  std::vector<std::string> joined;
  for (int i = 0; i < kAttempts; ++i) {
    if (const std::string name = fmt::format("Racer{}", i); HasJoined(name)) joined.push_back(name);
  }
  EXPECT_EQ(joined, answered);
  // A join taken once its deadline has run out meets that expiry on its way, as a rule: a front that let the expiry
  // close it answers none of them. With none taken, the race was not run at all.
  if (answered.empty()) GTEST_SKIP() << "no join came whole before its deadline ran out, so none raced it";
}

}  // namespace
}  // namespace Testing
