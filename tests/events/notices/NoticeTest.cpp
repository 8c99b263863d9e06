/*
 * Covers the notices of the lobby: the board the player opens, and the front notice that comes up
 * by itself with banners and links. Publish writes a bulletin and pictures and restarts the
 * server, whereas Feed scripts one reply for contents the local server would not send. The tap
 * tests depend on exact gaps: TapAwayAt keeps a run of taps going, and Look stands for the pause
 * that ends it. WhereIs gives the position of a button even when it cannot be tapped yet.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "engine/base/Settings.h"
#include "engine/draw/Image.h"
#include "events/notices/NoticeText.h"
#include "events/notices/TitleNoticeUI.h"
#include "support/Listener.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(NoticeText, DatesAreThoseOfUtcAndImpossibleOnesAreLeftOut) {
  EXPECT_EQ(FormatNoticeDate(0), "1970.1.1");
  EXPECT_EQ(FormatNoticeDate(-1), "1969.12.31");
  // The last second of a leap day; one more would be 1 March.
  EXPECT_EQ(FormatNoticeDate(1'835'481'599), "2028.2.29");
  // The years of the two extremes are out of range, and the result is an empty text instead of a
  // wrong date.
  EXPECT_EQ(FormatNoticeDate(std::numeric_limits<int64_t>::max()), "");
  EXPECT_EQ(FormatNoticeDate(std::numeric_limits<int64_t>::min()), "");
}

class NoticeTest : public LobbyJourney {
 protected:
  /// Restarts the server with these notices in its bulletin, and logs in.
  void Publish(std::string_view notices) {
    // The two pictures differ in width, so BannerWidth tells which of them is on show.
    for (const int width : {100, 200}) {
      std::ofstream(DataDir() / fmt::format("{}.svg", width)) << fmt::format(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="50"><rect width="9" height="9"/></svg>)",
          width);
    }
    std::ofstream(DataDir() / "text.png") << "no picture";
    // The bulletin has to be written before the restart, which is what brings it into the game.
    std::ofstream(DataDir() / "bulletin.json") << fmt::format(R"({{"notices":[{}]}})", notices);
    Restart();
    SkipToTitle();
    WaitForLobby();
    Tick(2);
  }
  static std::string Front(std::string_view title, std::string_view banner, std::string_view link = "") {
    // The title is used twice, as title and as first line of the content. In a raw string the \n
    // stays two characters, which JSON then reads as a line break.
    return fmt::format(R"({{"title":"{0}","content":"{0}\nsoon","front":true,"banner":"{1}","link":"{2}"}})", title,
                       banner, link);
  }
  /// One front notice, such as the local server would not send.
  void Feed(std::string_view image, std::string_view link) {
    Script(&Api::frontNoticeListApi,
           fmt::format(R"({{"result":0,"frontNotice":[{{"noticeID":1,"title":"t","content":"c","date":0,
                           "image":"{}","urlLink":"{}"}}]}})",
                       image, link));
    Lobby().SendNoticeList();
    Settle();
    Tick();
  }
  void OpenBoard() {
    Tap("LobbyUI::OnSubMenu");
    Look();
    Tap("SubMenuUI::OnNoticeButton");
    Settle();
  }

  /// A tap every three to six ticks, unevenly, as a person taps away, for the seconds or until the condition holds.
  void TapAwayAt(
      Engine::Vec2 pixel, float seconds, const std::function<bool()>& done = [] { return false; }) {
    // Uneven gaps below a pause. Tick gets one less than the gap because the tap takes a tick of
    // its own.
    static constexpr int kGaps[] = {3, 5, 4, 6};
    const int64_t until = Engine::Time::Ticks() + Engine::Time::TicksFor(seconds);
    // The condition is checked before every tap, so no tap is made once it holds.
    for (size_t tap = 0; Engine::Time::Ticks() < until && !done(); ++tap) {
      TapAt(pixel);
      Tick(kGaps[tap % std::size(kGaps)] - 1);
    }
  }

  /// The centre of the first shown control that calls the handler, reachable or not.
  static Engine::Vec2 WhereIs(std::string_view handler) {
    const auto views = App::ViewScreen();
    const auto control = std::ranges::find_if(views, [handler](const App::NodeView& view) {
      // Being covered or not yet ready for taps is not considered, just the handler and being on
      // screen.
      return view.control && view.control->tap == handler && view.onScreen;
    });
    if (control == views.end()) throw std::runtime_error(fmt::format("no control calls {}", handler));
    return control->rect.Center();
  }

  static TitleNoticeUI& Popup() { return *Lobby().noticeUI_; }
  static Image& Banner() { return *Popup().GetNode().Find("bannerImg_")->Get<Image>(); }
  // Measured with no limit on the width, the banner reports the width of its picture.
  static float BannerWidth() { return Banner().Measure(std::numeric_limits<float>::infinity()).x; }
  static std::string Body() { return TextOf("descText2_"); }
};

TEST_F(NoticeTest, TheBoardListsFiveAndTheBackKeyLeavesANoticeBeforeTheBoard) {
  std::string notices;
  for (int n = 1; n <= 8; ++n) {
    // The number also serves as the day behind a fixed 0, so this works for up to nine notices.
    notices += fmt::format(R"({0}{{"title":"News {1}","content":"One\nTwo\n\n{1}","from":"2026-12-0{1}"}})",
                           n > 1 ? "," : "", n);
  }
  Publish(notices);
  CloseScreens();
  OpenBoard();
  const auto rows = Views("noticeSlots_");
  ASSERT_EQ(rows.size(), 5u);
  // Eight notices were published and five have rows, so the last row is News 5.
  TapAt(rows.back().rect.Center());
  EXPECT_EQ(TextOf("noticeTitleText_"), "News 5");
  EXPECT_EQ(TextOf("detailUI_/dateText_"), "2026.12.5");
  EXPECT_EQ(TextOf("noticeContentText_"), "One\nTwo\n\n5");
  // The first Back leaves the notice and returns to the board; the second closes the board.
  Back();
  EXPECT_EQ(Views("noticeSlots_").size(), 5u);
  Back();
  EXPECT_FALSE(IsShown("NoticeUI"));

  Script(&Api::noticeListApi, R"({"result":5})");
  OpenBoard();
  EXPECT_THAT(Toast(), testing::EndsWith(" : 5"));
  // Rows from the earlier, successful list must not remain beside the error.
  EXPECT_FALSE(IsShown("noticeSlots_"));
}

TEST_F(NoticeTest, TheFrontNoticesPageWithTheirBannersAndLeadToTheirLinks) {
  Publish(Front("Feast", "100.svg") + "," + Front("Hunt", "200.svg", "https://example.org/hunt") + "," +
          Front("Fair", "text.png"));
  EXPECT_EQ(Views("currentTabImg_").size(), 3u);
  Tap("TitleNoticeUI::OnLeftButton");
  EXPECT_EQ(Body(), "Feast\nsoon");
  EXPECT_EQ(BannerWidth(), 100);

  // The second banner comes too late, and the third is no picture.
  for (int step = 0; step < 3; ++step) Popup().OnRightButton();
  Tick(2);
  // Three steps from the first of three notices end on the last, so paging stops there and does
  // not wrap round. The banner stays at the 100 of the first notice, the last picture that loaded.
  EXPECT_EQ(Body(), "Fair\nsoon");
  EXPECT_EQ(BannerWidth(), 100);

  Tap("TitleNoticeUI::OnTabButton", 1);
  Tick(2);
  EXPECT_EQ(BannerWidth(), 200);
  TapNode("onceCheckBox_");
  Tap("TitleNoticeUI::OnBannerButton");
  EXPECT_FALSE(IsShown("TitleNoticeUI"));
  EXPECT_THAT(Devices().system.OpenedLinks(), ElementsAre("https://example.org/hunt"));
  // The box was ticked, but leaving through the banner does not store it; the close button does,
  // as the next test shows.
  EXPECT_EQ(Settings::Instance().GetInt("TodayOnceCheck"), 0);
}

TEST_F(NoticeTest, TheBackKeyClosesOnlyTheFrontNoticeWhoseBoxSilencesItForTheDay) {
  Publish(Front("Feast", ""));
  Back();
  EXPECT_FALSE(IsShown("TitleNoticeUI"));
  EXPECT_FALSE(IsShown("PopupControlUI"));

  Publish(Front("Feast", ""));
  TapNode("onceCheckBox_");
  Tap("TitleNoticeUI::OnCloseButton");
  // The tick has to survive a restart of the game, since Publish logs in anew.
  Publish(Front("Feast", ""));
  EXPECT_FALSE(IsShown("TitleNoticeUI"));
}

// The front notice comes up when its list arrives, on no tap of the player's; one who is tapping away then, where its
// close button stands, has not seen it.
TEST_F(NoticeTest, AFrontNoticeThatComesUpUnderARunOfTapsStandsUntilTheyPause) {
  // Brings the notice up once just to learn where its close button stands; the taps later on need
  // that place before the button is there.
  Feed("", "");
  const Engine::Vec2 close = WhereIs("TitleNoticeUI::OnCloseButton");
  Tap("TitleNoticeUI::OnCloseButton");
  ASSERT_FALSE(IsShown("TitleNoticeUI"));
  Look();

  // The taps go where the lobby has nothing, until the notice comes up; then they land on its close button.
  Lobby().SendNoticeList();
  // Ends as soon as the notice shows, and the next run starts at once, so the notice sees one
  // unbroken row of taps.
  TapAwayAt(View("cashGoldText_").rect.Center(), 3, [] { return IsShown("TitleNoticeUI"); });
  ASSERT_TRUE(IsShown("TitleNoticeUI"));
  TapAwayAt(close, 3);
  Shot("NoticeUnderTaps");
  EXPECT_TRUE(IsShown("TitleNoticeUI")) << "three seconds of taps at its close button";

  Look();
  EXPECT_TRUE(CanTap("TitleNoticeUI::OnCloseButton"));
  TapAt(close);
  EXPECT_FALSE(IsShown("TitleNoticeUI")) << "a tap after a pause counts";
}

// A dialog or a page that the player's own tap opens has been seen from that tap: the next one counts at once, unless
// the opening tap went on with a run of taps.
TEST_F(NoticeTest, AScreenOpenedByATapTakesTheNextTapUnlessThatTapWentOnWithARun) {
  CloseScreens();
  struct Case {
    const char* screen;
    const char* open;
    const char* close;
  };
  for (const Case& each : {Case{"SubMenuUI", "LobbyUI::OnSubMenu", "SubMenuUI::OnCloseButton"},
                           Case{"RankTierUI", "LobbyBattleUI::OnRankTierButton", "RankTierUI::OnCloseButton"}}) {
    const std::string_view screen = each.screen;
    const std::string_view close = each.close;
    SCOPED_TRACE(screen);
    const Engine::Vec2 opener = WhereIs(each.open);
    const auto openThenClose = [&] {
      TapAt(opener);
      ASSERT_TRUE(IsShown(screen));
      Tick(3);
      // Taps the position and not the handler, because in the second round the button is in place
      // but does not take the tap.
      TapAt(WhereIs(close));
    };

    Look();
    openThenClose();
    EXPECT_FALSE(IsShown(screen)) << "a quick close";

    Look();
    // With this short run before it, the opening tap belongs to a run, and the close three ticks
    // later must not count.
    TapAwayAt(View("cashGoldText_").rect.Center(), 0.3f);
    openThenClose();
    EXPECT_TRUE(IsShown(screen)) << "the close of a screen that came up in a run of taps";
    Look();
    TapAt(WhereIs(close));
    EXPECT_FALSE(IsShown(screen));
  }
}

TEST_F(NoticeTest, OnlyWebAddressesAreUsedAndTheyGetNoToken) {
  std::ofstream(DataDir() / "own.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="7"/>)";
  const std::string file = "file://" + (DataDir() / "own.svg").string();
  // The file holds a proper picture, so the default banner can stay just because the address is
  // refused. The same three serve as links, and none may be opened.
  for (const std::string& address : {file, std::string("javascript:alert(1)"), std::string("--help")}) {
    Feed(address, address);
    EXPECT_EQ(Banner().GetPicture(), "Logo/FiveBanners") << address;
    Tap("TitleNoticeUI::OnBannerButton");
  }
  EXPECT_TRUE(Devices().system.OpenedLinks().empty());

  Listener stranger;
  std::string heard;
  // Answers on a thread of its own, because the Feed below waits for the picture while this side
  // must accept and reply.
  std::jthread answer([&] {
    stranger.Accept();
    heard = stranger.Read();
    stranger.Write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  });
  Feed(fmt::format("http://127.0.0.1:{}/a.png", stranger.Port()), "");
  // The thread writes the request into heard, so it has to end before that text is read.
  answer.join();
  EXPECT_THAT(heard, HasSubstr("GET /a.png HTTP"));
  EXPECT_THAT(heard, Not(HasSubstr(Data().loginToken_g)));
  // A picture that cannot be found leaves the notice itself up.
  EXPECT_EQ(Lobby().TopPopupUI(), &Popup());
}

}  // namespace
}  // namespace Testing
