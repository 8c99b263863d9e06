#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include "server/ServerTest.h"
#include "support/Siege.h"

namespace Testing {
namespace {

using namespace testing;
using std::chrono::milliseconds;

constexpr int kDrawTickets = 1000;
/// After the idle connections have come down to the cap, the siege looks at them so many times more.
constexpr int kLooksToSettle = 2;

class HttpFront : public ServerTest {
 protected:
  /// For a new player each time.
  void ExpectPromptAnswers() {
    GameClient player = Enter({.nickName = fmt::format("Player{}", players_++), .tickets = kDrawTickets});
    Testing::ExpectPromptAnswers(player);
  }

  /// Waits, within bounds, for the idle connections that the server closes to be seen closed. A sound server stops
  /// there; one that closed more would show it at the siege's next looks.
  static int SettledIdleLinks(const Siege& siege, int most) {
    Eventually([&] { return siege.Looks() > 0 && siege.OpenIdleLinks() <= most; }, kPrompt);
    const int looks = siege.Looks();
    Eventually([&] { return siege.Looks() >= looks + kLooksToSettle; }, kPrompt);
    return siege.OpenIdleLinks();
  }

  int players_ = 0;
};

TEST_F(HttpFront, IdleConnectionsBeyondTheCapsMakeWayForRealRequests) {
  struct Case {
    const char* name;
    std::vector<std::string> from;
    size_t mostLinks;
    size_t mostPerAddress;
  };
  const Case cases[] = {
      {"from one address", {"127.0.0.1"}, 512, 24},
      {"from several", {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}, 24, 16},
  };
  for (const Case& each : cases) {
    httpLimits_ = {.mostLinks = each.mostLinks, .mostLinksPerAddress = each.mostPerAddress};
    Restart();
    const int cap = static_cast<int>(std::min(each.mostLinks, each.mostPerAddress * each.from.size()));
    const Siege siege(Port(), {.idleLinks = 3 * cap, .idleFrom = each.from, .reopen = false});
    siege.WaitUntilIdleLinksAreOpen();
    EXPECT_EQ(SettledIdleLinks(siege, cap), cap) << each.name;
    ExpectPromptAnswers();
  }
}

TEST_F(HttpFront, ARequestThatHasBegunOutlastsAChurnOfIdleConnectionsAtTheCap) {
  constexpr int kCap = 8;
  httpLimits_.mostLinksPerAddress = kCap;
  Restart();
  const std::string form = "platformType=6&platformId=x&language=0";
  const std::string head =
      fmt::format("POST /account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", form.size());
  asio::io_context context;
  asio::ip::tcp::socket player(context);
  player.connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(Port())});
  // On a slow network the body may come a while after the head: the oldest connection is this one.
  asio::write(player, asio::buffer(head + form.substr(0, form.size() / 2)));
  {
    const Siege siege(Port(), {.idleLinks = 3 * kCap});
    siege.WaitUntilIdleLinksAreOpen();
    ASSERT_TRUE(Eventually([&] { return siege.ClosedIdleLinks() >= 4 * kCap; }, kPrompt));
  }
  asio::write(player, asio::buffer(form.substr(form.size() / 2)));
  std::string reply;
  std::error_code end;
  asio::read(player, asio::dynamic_buffer(reply), end);
  EXPECT_THAT(reply, AllOf(StartsWith("HTTP/1.1 200 OK"), EndsWith(R"("{\"result\":1}")")));
}

TEST_F(HttpFront, ASlowClientIsClosedAtTheDeadlineOfItsRequest) {
  constexpr int kSlowClients = 20;
  constexpr milliseconds kDeadline{1000};
  httpLimits_.requestDeadline = kDeadline;
  Restart();
  // Each byte comes long before a wait between reads would run out, and the request never ends.
  const Siege siege(Port(), {.slowClients = kSlowClients, .slowInterval = milliseconds(20)});
  ASSERT_TRUE(Eventually([&] { return siege.ClosedSlowLinks() >= kSlowClients; }, kDeadline + kPrompt));
  ExpectPromptAnswers();
  // Well short of the deadline that the server keeps without the limit.
  EXPECT_THAT(siege.LongestSlowLink(), AllOf(Ge(kDeadline), Lt(kDeadline + kPrompt)));
}

TEST_F(HttpFront, AGrowingHeaderBlockIsRefusedBeforeItTakesMemory) {
  const Siege siege(Port(), {.headerBytes = 50 << 20});
  ExpectPromptAnswers();
  ASSERT_TRUE(Eventually([&] { return siege.HeaderBlockIsDone(); }, std::chrono::seconds(20)));
  EXPECT_EQ(siege.HeaderStatus(), 431);
  // What the kernel buffers on the way also counts.
  EXPECT_LT(siege.MostHeaderBytesSent(), 8 << 20);
}

TEST_F(HttpFront, EachKindOfRequestGetsItsAnswer) {
  const std::string form = "platformType=6&platformId=x&language=0";
  const std::string login = fmt::format(
      "POST /account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: {}\r\n",
      form.size());
  const std::pair<std::string, std::string> cases[] = {
      {login + "\r\n" + form, "HTTP/1.1 200 OK"},
      {"POST /account/login HTTP/1.0\nContent-Length: 38\n\n" + form, "HTTP/1.1 200 OK"},
      {"POST /account/login HTTP/1.1\r\nHost: a\r\nContent-Length: 2000000\r\n\r\n" + std::string(2'000'000, 'a'),
       "HTTP/1.1 413"},
      {"POST /account/login HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=x\r\n\r\n",
       "HTTP/1.1 404"},
      {"POST /account/login HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 411"},
      {"POST /account/login HTTP/1.1\r\nHost: a\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", "HTTP/1.1 400"},
      {"POST /account/login HTTP/1.1\r\nHost: a\r\nContent-Length: -1\r\n\r\nab", "HTTP/1.1 400"},
      {"POST /account/login HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999999999999999999\r\n\r\nab", "HTTP/1.1 400"},
      {"POST /account/login HTTP/1.1\r\nHost: a\r\n Folded: header\r\n\r\n", "HTTP/1.1 400"},
      {"GET /account/login HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 404"},
      {"GET /nothing.png HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 404"},
      {"HELLO\r\n\r\n", "HTTP/1.1 400"},
      {"GET / HTTP/2\r\n\r\n", "HTTP/1.1 400"},
  };
  for (const auto& [request, status] : cases) {
    EXPECT_THAT(Exchange(Port(), request), StartsWith(status)) << request.substr(0, 60);
  }
  // The login of an unknown guest answers 1.
  EXPECT_THAT(Exchange(Port(), cases[0].first), EndsWith(R"("{\"result\":1}")"));

  const std::string waiting = Exchange(Port(), login + "Expect: 100-continue\r\n\r\n", form);
  EXPECT_THAT(waiting, AllOf(StartsWith("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK"), HasSubstr("result")));
}

}  // namespace
}  // namespace Testing
