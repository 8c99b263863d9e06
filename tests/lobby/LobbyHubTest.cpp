/*
 * Covers the lobby as a hub: the stack of open screens and the back key, the header, the first tap
 * after a restart, the tutorials and the daily shop. Screens put themselves on the stack through
 * ShowUI, and the tests compare TopPopupUI with what can be seen and tapped. Tests about a visit
 * change the player or the settings first and then call ReturnFromBattle, so that the lobby starts
 * afresh with those values.
 */
#include <algorithm>
#include <limits>

#include "core/ui/NestedScrollManager.h"
#include "core/ui/PopupControlUI.h"
#include "engine/base/Settings.h"
#include "lobby/history/HistoryModeSelectUI.h"
#include "lobby/history/StageHistoryUI.h"
#include "match/ui/BattleModeUI.h"
#include "match/ui/BattleSearchUI.h"
#include "match/ui/LobbyBattleUI.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;

class LobbyHubTest : public LobbyJourney {
 protected:
  static BattleModeUI& ModePopup() { return *Lobby().lobbyBattleUI_->battleModeUI_; }
  static StageHistoryUI& StageList() { return *Lobby().stageHistoryUI_; }
};

TEST_F(LobbyHubTest, TheLastScreenOpenedIsOnTopAndGetsTheBackKey) {
  // The stage list stands later in the layout than the popup.
  StageList().ShowUI();
  ModePopup().ShowUI(false);
  Tick();
  // The popup was opened second, so it must cover the list and take the taps, although the layout
  // places the list later.
  EXPECT_TRUE(CanTap("BattleModeUI::OnPlayQuickButton"));
  EXPECT_FALSE(CanTap("StageHistoryUI::OnCloseButton"));

  Back();
  EXPECT_FALSE(IsShown("BattleModeUI"));
  EXPECT_TRUE(CanTap("StageHistoryUI::OnCloseButton"));
  Back();
  EXPECT_FALSE(IsShown("StageHistoryUI"));
}

TEST_F(LobbyHubTest, AScreenStandsOnTheStackOnceAndRemovesItsOwnEntry) {
  StageList().ShowUI();
  // The list is shown twice on purpose. A second entry would still be on the stack after the
  // closing steps below, and the final check for null would fail.
  StageList().ShowUI();
  ModePopup().ShowUI(false);
  // The list closes while the popup lies above it, so it has to remove its own entry and not
  // simply the top one.
  StageList().OnCloseButton();
  EXPECT_EQ(Lobby().TopPopupUI(), &ModePopup());
  Back();
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
}

TEST_F(LobbyHubTest, TheBackKeyAsksToQuitWhenNothingIsOpen) {
  Back();
  EXPECT_TRUE(ShowsText("Quit the game?"));
  // While the question is open, the back key answers it with no: the box closes and the game goes
  // on.
  Back();
  EXPECT_FALSE(IsShown("PopupControlUI"));
  EXPECT_FALSE(HasQuit());

  Back();
  Tap("PopupControlUI::OnConfirmButton");
  EXPECT_TRUE(HasQuit());
}

TEST_F(LobbyHubTest, TheBackKeyClosesNothingDuringATutorialOrASearch) {
  StageList().ShowUI();
  Data().isTutorialMode_g = true;
  Back();
  EXPECT_TRUE(IsShown("StageHistoryUI"));

  Data().isTutorialMode_g = false;
  // The search ignores the back key just as a tutorial does, but its own cancel button works and
  // leaves the stage list on top again.
  BattleSearchUI::Instance()->ShowUI(true);
  Back();
  EXPECT_TRUE(IsShown("BattleSearchUI"));
  Tap("BattleSearchUI::OnCancelButton");
  EXPECT_EQ(Lobby().TopPopupUI(), &StageList());
}

TEST_F(LobbyHubTest, TheHeaderShowsTheProfile) {
  Me().cashGold_ = 2'000'000'000;
  Me().accountLevel_ = 2;
  Me().accountCurrentExp_ = 5;
  Me().pvpRankTier_ = 7;  // more than its points give
  Lobby().UpdateMyCash();
  Lobby().UpdateMyAccountInfo();
  EXPECT_EQ(TextOf("Header/profileButton/nickNameText_"), "Newcomer");
  EXPECT_EQ(TextOf("cashGoldText_"), "2,000,000,000");
  EXPECT_EQ(TextOf("accountExpText_"), "5/" + std::to_string(Data().GetAccountInfo(2)->NeedExp));
  // The cases straddle the point where the text is shortened: 9,999,999,999 is still written in
  // full, and one more gives 10B. The largest 64-bit value, about 9.22 quintillion, gives
  // 9,223,372 trillions with the rest cut off.
  for (const auto& [silver, text] : {std::pair<int64_t, const char*>{9'999'999'999, "9,999,999,999"},
                                     {10'000'000'000, "10B"},
                                     {std::numeric_limits<int64_t>::max(), "9,223,372T"}}) {
    Me().moneySilver_ = silver;
    Lobby().UpdateMyMoney();
    EXPECT_EQ(TextOf("moneySilverText_"), text);
    ExpectSoundScreen();
  }

  // At the highest level there is no next goal, so the text is MAX and not a fraction.
  Me().accountLevel_ = DataMgr::MAX_ACCOUNT_LEVEL;
  ReturnFromBattle();
  EXPECT_EQ(TextOf("accountExpText_"), "MAX");
  EXPECT_EQ(TextOf("profileButton/tierNameText_"), "Soldier I");
}

TEST_F(LobbyHubTest, AfterARestartTheFirstTapAfterTheGuardCountsWhileTheLobbyFadesIn) {
  // Returns the bare centre of the button, which TapAt accepts even while the button cannot be
  // reached. The button must be on the screen, since the search result is used directly, and views
  // has to stay alive while button points into it.
  const auto duelButton = [] {
    const auto views = App::ViewScreen();
    const auto button = std::ranges::find_if(views, [](const App::NodeView& view) {
      return view.control && view.control->tap == "LobbyBattleUI::OnPvpButton";
    });
    return button->rect.Center();
  };
  Restart();
  SkipToTitle();
  TickUntil([this] {
    if (Scene() == "SceneTitle" && CanTap("TitleUI::OnLoginButton")) Tap("TitleUI::OnLoginButton");
    return Scene() == "SceneLobby";
  });

  // Until its guard lifts, a second after it began, the lobby takes no tap.
  TapAt(duelButton());
  // TickUntil returns the ticks it waited, which are compared with one second's worth, give or
  // take 2.
  const int guarded = TickUntil([] { return !IsShown("blockImg_"); });
  EXPECT_NEAR(guarded, Engine::Time::TicksFor(1), 2);
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);

  // From then on a tap counts, though the lobby is still coming out from behind its curtain.
  ASSERT_TRUE(IsShown("fadePanel"));
  TapAt(duelButton());
  Tick();
  Shot("lobby fading in");
  EXPECT_EQ(Lobby().TopPopupUI(), &ModePopup());
  EXPECT_TRUE(IsShown("fadePanel"));
}

TEST_F(LobbyHubTest, TheFirstTwoVisitsEachStartOneTutorial) {
  Settings& settings = Settings::Instance();
  // Each visit starts the lobby again and reports which tutorials are now recorded as started.
  const auto visit = [&] {
    ReturnFromBattle();
    return std::pair(settings.GetInt("tutorial1"), settings.GetInt("tutorial3"));
  };
  settings.Delete("tutorial1");
  settings.Delete("tutorial3");
  // At step 1 neither tutorial starts. At step 0 the first visit records only tutorial1 and the
  // second adds tutorial3, so the two never start together.
  Me().tutorialStep_ = 1;
  EXPECT_EQ(visit(), std::pair(0, 0));
  Me().tutorialStep_ = 0;
  EXPECT_EQ(visit(), std::pair(1, 0));
  EXPECT_EQ(visit(), std::pair(1, 1));
}

TEST_F(LobbyHubTest, TheDailyShopIsFreshOnTheFirstVisitOfADay) {
  Me().bDayShopCompleted_.fill(true);
  // The shop feed brings only result 99, so whether the flags stay or clear is decided by the
  // stored day alone.
  Script(&Api::shopProductListApi, R"({"result":99})");
  ReturnFromBattle();
  EXPECT_TRUE(Me().bDayShopCompleted_.back());

  // A stored day one lower than today's stands for a visit on the day before.
  Settings::Instance().SetInt("yesterDay", Settings::Instance().GetInt("yesterDay") - 1);
  ReturnFromBattle();
  EXPECT_THAT(Me().bDayShopCompleted_, testing::Each(false));
}

}  // namespace
}  // namespace Testing
