/*
 * Sends requests through the network queue to HTTP servers on this machine and checks what the
 * screen and the player see of each outcome. The Requests fixture runs a server on its own thread
 * that sends back the reply named in the post, so a test writes the answer it wants into the
 * request and then ticks frames until it is handled. The silent servers replace the client's clock
 * instead, so that timeouts pass without real waiting.
 */
#include <iomanip>
#include <mutex>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "core/FrameTest.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/net/VaskNetworkManager.h"
#include "core/ui/PopupControlUI.h"
#include "support/Deadline.h"
#include "support/Listener.h"

namespace Vask {
namespace {

using testing::ElementsAre;

/// A screen as the rooms write them.
struct Screen : Object {
  // The flag has to be down before the handler runs. A gold that is missing or outside 0 to 100
  // throws before anything is added to seen.
  void OnThing(const Reply& reply, std::string subject) {
    EXPECT_FALSE(busy);
    seen.push_back(fmt::format("{} {} {}", subject, reply.Result(), reply.Int("gold", 0, 100)));
  }

  bool busy = false;
  int failures = 0;
  std::vector<std::string> seen;
};

/// The server answers each post with its field "answer" inside a JSON string, or with 500 when that is "fail".
class Requests : public Testing::FrameTest {
 protected:
  void SetUp() override {
    server_.set_tcp_nodelay(true);
    server_.set_keep_alive_max_count(1);
    server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex_);
      posts_.push_back(request.path + "?" + request.body);
      const std::string answer = request.get_param_value("answer");
      if (answer == "fail") response.status = 500;
      // Quoting puts a backslash before quotes and backslashes, which makes the answer a JSON
      // string that the client has to unwrap again.
      response.set_content((std::ostringstream() << std::quoted(answer)).str(), "application/json");
    });
    options_.server = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    FrameTest::SetUp();
  }
  // Ends the listening call; without it the join of thread_ would wait forever.
  ~Requests() override { server_.stop(); }

  Request Asking(std::string_view answer) {
    return Request(&Api::mailListApi).Field("answer", answer).Holding(screen_.busy).OnFailure([this] {
      ++screen_.failures;
    });
  }
  void Finish(Request request) {
    request.Send(&screen_, &Screen::OnThing, "thing");
    EXPECT_TRUE(screen_.busy);
    Tick(2);
    EXPECT_FALSE(screen_.busy);
  }
  std::vector<std::string> Posts() {
    const std::scoped_lock lock(mutex_);
    return posts_;
  }
  static std::string BoxText() { return IsShown("PopupControlUI") ? TextOf("msgScroll_/content/msgText_") : ""; }
  static std::string ToastText() { return IsShown("TipMsgUI") ? TextOf("TipMsgUI/msgText_") : ""; }

  Screen screen_;

 private:
  std::mutex mutex_;
  std::vector<std::string> posts_;
  httplib::Server server_;
  // Declared last and so destroyed first: the thread is joined while the server, the posts and the
  // mutex still exist.
  std::jthread thread_;
};

// One level of escaping is undone, so the quotes inside nick stay escaped and its text can't turn
// into a second result field. A body that is no JSON string loses its first and last character,
// and one character or none gives an empty text.
TEST(Unwrap, DecodesAJsonStringAndStripsAnythingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("{\"nick\":\"a\\\",\\\"result\\\":\\\"\"}")", R"({"nick":"a\",\"result\":\""})"},
      {R"("\uad00\n")", "관\n"},
      {R"('{\"a\":1}')", R"({"a":1})"},
      {"[]", ""},
      {"x", ""},
      {"", ""}};
  for (const auto& [body, text] : cases) EXPECT_EQ(VaskNetworkManager::Unwrap(body), text) << body;
}

TEST_F(Requests, GoOutOneAtATimeInCallOrderWithTheTokenFirst) {
  Data().loginToken_g = "t0k";
  Data().systemInfo_g.mailListApi = "list";
  std::vector<int> answers;
  const auto note = [&](const Reply& reply) { answers.push_back(reply.Int("n")); };
  const auto numbered = [](Request request, int n) {
    return request.Field("n", n).Field("answer", fmt::format(R"({{"result":0,"n":{}}})", n));
  };
  // Number 3 is sent from the handler of 1, when 2 is already waiting, so it goes last.
  numbered(Request(&Api::mailListApi), 1).Send(&owner_, [&](const Reply& reply) {
    note(reply);
    numbered(Request(&Api::mailListApi), 3).Send(&owner_, note);
  });
  numbered(Request::WithoutToken(&Api::mailListApi), 2).Send(&owner_, note);
  VaskNetworkManager::Instance()->CallAPI_byGet(options_.server);

  Tick(2);
  EXPECT_THAT(answers, ElementsAre(1));
  Tick(2);
  EXPECT_THAT(answers, ElementsAre(1, 2, 3));
  using testing::StartsWith;
  EXPECT_THAT(Posts(), ElementsAre(StartsWith("/list?authToken=t0k&n=1&"), StartsWith("/list?n=2&"),
                                   StartsWith("/list?authToken=t0k&n=3&")));
  EXPECT_TRUE(VaskNetworkManager::Instance()->IsIdle());
}

// Code 0 reaches the handler by default and 11 because it is listed; unlisted, 11 would bring up
// the notice that closes the game. Ignoring 4 still counts as a failure but shows nothing, while
// an unlisted 2 shows the toast.
TEST_F(Requests, TheHandlerGetsItsSubjectAndOnlyTheCodesItAskedFor) {
  const Testing::RecordingLobby lobby;
  Finish(Asking(R"({"result":0,"gold":5})"));
  Finish(Asking(R"({"result":11,"gold":6})").Handling({1, 11}));
  Finish(Asking(R"({"result":4,"gold":7})").HandlingOtherCodes());
  Finish(Asking(R"({"result":4,"gold":8})").IgnoringOtherCodes());
  EXPECT_EQ(BoxText() + ToastText(), "");
  EXPECT_EQ(screen_.failures, 1);

  Finish(Asking(R"({"result":2,"gold":9})").Handling({1}));
  Tick(20);
  EXPECT_EQ(ToastText(), "Network error : 2");
  EXPECT_THAT(screen_.seen, ElementsAre("thing 0 5", "thing 11 6", "thing 4 7"));
}

// The five answers fail at different steps: no text, no JSON, no result, no gold, and a gold above
// 100. The last two get as far as the handler, which throws before it changes seen.
TEST_F(Requests, AnUnreadableReplyChangesNothingAndIsReported) {
  const Testing::RecordingLobby lobby;
  for (const char* answer : {"", "<html>", "{}", R"({"result":0})", R"({"result":0,"gold":101})"}) {
    screen_.failures = 0;
    Finish(Asking(answer));
    Tick(20);
    EXPECT_EQ(ToastText(), "Network error") << answer;
    EXPECT_EQ(screen_.failures, 1);
    TickSeconds(2);
  }
  EXPECT_THAT(screen_.seen, ElementsAre());
}

// 86399 seconds are one short of a day and show as 23:59:59, while 86400 show as 1d. The notice
// appears even though the request asked for other codes.
TEST_F(Requests, TheClosingCodesQuitHoweverTheirNoticeIsClosed) {
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {R"({"result":10})", LocalText(DataMgr::TEXT_DUPLICATE_LOGIN_NOTICE), "PopupControlUI::OnConfirmButton"},
      {R"({"result":12})", LocalText(DataMgr::TEXT_MAINTANCE_SERVER), "PopupControlUI::OnCloseButton"},
      {R"({"result":11,"sanctionContents":"Cheating","sanctionTime":86399})",
       LocalText(DataMgr::TEXT_NOTICE_BLOCK_USER) + "\nCheating\nTime left 23:59:59", "PopupControlUI::OnCloseButton"}};
  for (const auto& [answer, notice, button] : cases) {
    // Only the base is set up again, for a game that has not quit; the server is already running.
    FrameTest::SetUp();
    Finish(Asking(answer).HandlingOtherCodes());
    EXPECT_EQ(BoxText(), notice);
    EXPECT_FALSE(HasQuit());
    Tap(button);
    EXPECT_TRUE(HasQuit());
  }
  EXPECT_THAT(Outcomes::SanctionText(86400), testing::EndsWith(".\nTime left : 1d"));
}

TEST_F(Requests, AFailedTransferAndOutsideTheLobbyAnyErrorOfferTheRestart) {
  for (const char* answer : {"fail", "garbage", R"({"result":3})"}) {
    EnterScene();
    Time::SetScale(4);
    Finish(Asking(answer));
    EXPECT_THAT(BoxText(), testing::EndsWith(LocalText(DataMgr::TEXT_ASK_RESTART_GAME))) << answer;
    Tap("PopupControlUI::OnCloseButton");
    EXPECT_EQ(Scene(), "SceneLogo");
    EXPECT_EQ(Time::Scale(), 1);
  }
}

// The first two screens die before their replies come, so their handlers must not run, yet code 10
// still shows its notice. Of the two late requests only the first goes out, as the new scene drops
// the other: 2 + 1 = 3 posts.
TEST_F(Requests, AHandlerEndsWithItsScreenAndTheQueueWithItsScene) {
  for (const char* answer : {R"({"result":0})", R"({"result":10})"}) {
    const auto gone = std::make_unique<Screen>();
    Request(&Api::mailListApi).Field("answer", answer).Holding(gone->busy).Send(gone.get(), [](auto&) { FAIL(); });
  }
  Tick(3);
  EXPECT_EQ(BoxText(), LocalText(DataMgr::TEXT_DUPLICATE_LOGIN_NOTICE));

  for (int i = 0; i < 2; ++i) Asking("fail").Send(&screen_, &Screen::OnThing, "late");
  EnterScene();
  Tick(4);
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Posts().size(), 3u);
}

/// A game server that takes each request and never answers. The HTTP client's clock moves half a second each time it
/// is read, so that half a minute passes in a moment.
class SilentServer : public Testing::FrameTest {
 protected:
  using Clock = Platform::CurlHttpClient::Clock;

  void SetUp() override {
    options_.server = fmt::format("http://127.0.0.1:{}", server_.Port());
    FrameTest::SetUp();
    // Each look at the clock also runs Answer(), so a derived server acts in step with the fake
    // time.
    Devices().http.UseClock([this] {
      clock_ += std::chrono::milliseconds(500);
      Answer();
      return clock_;
    });
  }

  /// What the server does at each look at the clock.
  virtual void Answer() {}

  /// A request that the server leaves unanswered fails, and the restart question comes after that many seconds.
  void ExpectTheRestartQuestionAfter(int seconds) {
    const Testing::Deadline deadline(std::chrono::seconds(20));
    Screen screen;
    const auto asked = clock_;
    Request(&Api::mailListApi)
        .Holding(screen.busy)
        .OnFailure([&screen] { ++screen.failures; })
        .Send(&screen, &Screen::OnThing, "never");
    Tick(2);
    EXPECT_EQ(screen.failures, 1);
    EXPECT_FALSE(screen.busy);
    EXPECT_THAT(TextOf("msgScroll_/content/msgText_"), testing::EndsWith(LocalText(DataMgr::TEXT_ASK_RESTART_GAME)));
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(clock_ - asked).count();
    // For 30 seconds the wait must be above 30,000 ms and at most 33,000, which leaves room for a
    // few steps of 500.
    EXPECT_THAT(waited, testing::AllOf(testing::Gt(seconds * 1'000), testing::Le(seconds * 1'000 + 3'000)));
  }

  Testing::Listener server_;
  Clock::time_point clock_;
};

TEST_F(SilentServer, ARequestLeftWithoutAnAnswerForHalfAMinuteOffersTheRestart) { ExpectTheRestartQuestionAfter(30); }

/// One that sends the headers of its reply at once and then a byte of its body every ten seconds.
class DrippingServer : public SilentServer {
 protected:
  // The clock starts at zero and moves by half seconds, so it meets each multiple of ten exactly.
  void Answer() override {
    constexpr auto kDrip = std::chrono::seconds(10);
    if (!answering_) {
      answering_ = server_.AcceptIfWaiting();
      if (answering_) server_.Write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    } else if (clock_.time_since_epoch() % kDrip == Clock::duration::zero()) {
      server_.Write("x");
    }
  }

 private:
  bool answering_ = false;
};

// With a byte every ten seconds the connection is never silent for half a minute, so a limit other
// than the one on silence has to end it.
TEST_F(DrippingServer, ARequestWhoseReplyDripsOffersTheRestartWellWithinTheMinute) {
  ExpectTheRestartQuestionAfter(40);
}

}  // namespace
}  // namespace Vask
