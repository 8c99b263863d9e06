/*
 * Runs the HTTP client against servers on this machine: a real one on its own thread for replies,
 * redirects and failures, and a bare listener for servers that stall. A request only starts the
 * work; its reply is handed over in a later Tick, or in Deliver for a client made by hand, and
 * only while the owner named in its handler lives. Failures arrive as replies too, with the reason
 * in error and no body.
 */
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "support/EngineTest.h"
#include "support/Listener.h"

namespace Platform {
namespace {

using Engine::HttpClient;
using Engine::HttpReply;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class Http : public Testing::EngineTest {
 protected:
  Http() {
    server_.Post("/echo", [](const Request& in, Response& out) {
      // A missing field reads as empty text, so a form without fields gets an empty body and no
      // error.
      out.body = in.get_param_value("a&b") + in.get_param_value("n");
    });
    server_.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    server_.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
    server_.Get("/bytes", [](const Request& in, Response& out) {
      out.set_content(std::string(std::stoul(in.get_param_value("n")), '\0'), "image/png");
    });
    // Each connection ends after one request, so no idle one keeps a worker of the server busy.
    server_.set_keep_alive_max_count(1);
    server_.set_tcp_nodelay(true);
    // The system picks a free port. It is bound before the thread starts, so the address is known
    // and fixed by then.
    base_ = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // Ends the listening, without which the thread would never be joined. The thread is declared
  // after the server, so it is joined before the server is destroyed.
  ~Http() override { server_.stop(); }

  HttpClient::Handler Collect() {
    return {&owner_, [this](const HttpReply& reply) { replies_.push_back(reply); }};
  }
  // Checks that the handler does not run inside Get, then expects the reply after a single tick.
  // If none came, at() throws and the test fails.
  HttpReply Fetch(const std::string& url) {
    replies_.clear();
    HttpClient::Instance().Get(url, Collect());
    EXPECT_TRUE(replies_.empty());
    Tick();
    return replies_.at(0);
  }

  httplib::Server server_;
  std::jthread thread_;
  std::string base_;
  Engine::Object owner_;
  std::vector<HttpReply> replies_;
};

TEST_F(Http, RepliesArriveInTheNextTickInOrderAndOnlyToTheLiving) {
  // Characters that divide or encode the fields of a form, a line break and text beyond ASCII,
  // which must come back unchanged.
  const std::string awkward = "x=1&y +%\n관우";
  HttpClient::Instance().Post(base_ + "/echo", Engine::Form().AddField("a&b", awkward).AddField("n", -5'000'000'000),
                              Collect());
  HttpClient::Instance().Post(base_ + "/echo", {}, Collect());
  {
    // Destroyed before the tick, so its handler must never run: four requests give three replies.
    const Engine::Object gone;
    HttpClient::Instance().Get(base_ + "/bytes?n=1", {&gone, [](const HttpReply&) { FAIL(); }});
  }
  // The server decodes the target to "/bytes?n=3", so following the redirect yields three zero
  // bytes.
  HttpClient::Instance().Get(base_ + "/go?to=/bytes%3Fn%3D3", Collect());
  Tick();

  ASSERT_EQ(replies_.size(), 3u);
  EXPECT_EQ(replies_[0].body, awkward + "-5000000000");
  EXPECT_EQ(replies_[1].error, "");
  EXPECT_EQ(replies_[2].body, std::string(3, '\0'));
}

TEST_F(Http, EveryFailureSaysWhy) {
  const Testing::ClosedPort closed;
  // A redirect is held to the same schemes as the first address, and the error names the one it
  // refused. The last body is one byte over the limit.
  const std::pair<std::string, const char*> cases[] = {
      {base_ + "/absent", "404"},
      {fmt::format("http://127.0.0.1:{}/", closed.Port()), "connect"},
      {"file:///etc/passwd", "not an http"},
      {base_ + "/go?to=file:///etc/passwd", "\"file\""},
      {base_ + "/go?to=ftp://127.0.0.1/", "\"ftp\""},
      {base_ + "/loop", "redirects"},
      {fmt::format("{}/bytes?n={}", base_, HttpClient::kSizeLimit + 1), "longer than"},
  };
  for (const auto& [url, why] : cases) {
    const HttpReply reply = Fetch(url);
    EXPECT_THAT(reply.error, HasSubstr(why)) << url;
    // What had arrived before the failure is not handed over.
    EXPECT_TRUE(reply.body.empty()) << url;
  }
}

TEST_F(Http, LoopbackNeverGoesThroughAProxy) {
  const Testing::ClosedPort proxy;
  // Nothing listens at the proxy, so a request sent through it would fail. no_proxy names another
  // host only and does not exempt the loopback.
  setenv("http_proxy", fmt::format("http://127.0.0.1:{}", proxy.Port()).c_str(), 1);
  setenv("no_proxy", "example.org", 1);
  EXPECT_EQ(Fetch(base_ + "/bytes?n=1").error, "");
  unsetenv("http_proxy");
}

// The test's clock moves half a second at each look. A silent server never answers; a dripping one sends its headers
// and then a byte of its body every ten seconds, which keeps it from ever being silent for long.
TEST_F(Http, ASilentServerIsGivenUpOnAfterHalfAMinuteAndADrippingOneAfterFortySeconds) {
  constexpr auto kDrip = std::chrono::seconds(10);
  const struct {
    bool drips;
    const char* why;
    int milliseconds;
  } cases[] = {{false, "does not answer", 30'000}, {true, "in time", 40'000}};
  for (const auto& [drips, why, milliseconds] : cases) {
    replies_.clear();
    Testing::Listener server;
    CurlHttpClient::Clock::time_point now{};
    // Takes its time from the variable, so minutes pass in the test without being waited for.
    CurlHttpClient client({}, [&now] { return now; });
    const auto letThrough = [&client] {  // time enough for the bytes to go, and none on the clock
      for (int look = 0; look < 50; ++look) {
        client.Deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    };
    client.Get(fmt::format("http://127.0.0.1:{}/", server.Port()), Collect());
    letThrough();
    if (drips) {
      server.Accept();
      EXPECT_THAT(server.Read(), testing::StartsWith("GET / "));
      // Promises a thousand bytes, far more than one every ten seconds can deliver, so the body
      // stays unfinished.
      server.Write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
      letThrough();
    }
    const auto asked = now;
    // The two minutes are on the test's clock and end the loop if the client never gives up.
    while (replies_.empty() && now - asked < std::chrono::minutes(2)) {
      now += std::chrono::milliseconds(500);
      // True at 10, 20, 30 and 40 seconds, as the steps of half a second meet these exactly.
      if (drips && (now - asked) % kDrip == CurlHttpClient::Clock::duration::zero()) {
        server.Write("x");
        letThrough();
      }
      client.Deliver();
    }
    ASSERT_THAT(replies_, testing::SizeIs(1)) << why;
    EXPECT_THAT(replies_[0].error, HasSubstr(why));
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - asked).count();
    // The client gives up at the first look past its limit, which for the silent server is 30.5
    // seconds. The second of leeway allows one look more.
    EXPECT_THAT(waited, testing::AllOf(testing::Gt(milliseconds), testing::Le(milliseconds + 1'000))) << why;
  }
}

}  // namespace
}  // namespace Platform
