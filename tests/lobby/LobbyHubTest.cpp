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
  StageList().ShowUI();
  ModePopup().ShowUI(false);
  StageList().OnCloseButton();
  EXPECT_EQ(Lobby().TopPopupUI(), &ModePopup());
  Back();
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
}

TEST_F(LobbyHubTest, TheBackKeyAsksToQuitWhenNothingIsOpen) {
  Back();
  EXPECT_TRUE(ShowsText("Quit the game?"));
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
  BattleSearchUI::Instance()->ShowUI(true);
  Back();
  EXPECT_TRUE(IsShown("BattleSearchUI"));
  Tap("BattleSearchUI::OnCancelButton");
  EXPECT_EQ(Lobby().TopPopupUI(), &StageList());
}

TEST_F(LobbyHubTest, TheHeaderShowsTheProfile) {
  Me().cashGold_ = 1234567;
  Me().moneySilver_ = 987'654'321;
  Me().accountLevel_ = 2;
  Me().accountCurrentExp_ = 5;
  Me().pvpRankTier_ = 7;  // more than its points give
  Lobby().UpdateMyCash();
  Lobby().UpdateMyMoney();
  Lobby().UpdateMyAccountInfo();
  EXPECT_EQ(TextOf("Header/profileButton/nickNameText_"), "Newcomer");
  EXPECT_EQ(TextOf("cashGoldText_"), "1,234,567");
  EXPECT_EQ(TextOf("moneySilverText_"), "987,654,321");
  EXPECT_EQ(TextOf("accountExpText_"), "5/" + std::to_string(Data().GetAccountInfo(2)->NeedExp));
  ExpectSoundScreen();

  Me().accountLevel_ = DataMgr::MAX_ACCOUNT_LEVEL;
  ReturnFromBattle();
  EXPECT_EQ(TextOf("accountExpText_"), "MAX");
  EXPECT_EQ(TextOf("profileButton/tierNameText_"), "Soldier I");
}

TEST_F(LobbyHubTest, TheFirstTwoVisitsEachStartOneTutorial) {
  Settings& settings = Settings::Instance();
  const auto visit = [&] {
    ReturnFromBattle();
    return std::pair(settings.GetInt("tutorial1"), settings.GetInt("tutorial3"));
  };
  settings.Delete("tutorial1");
  settings.Delete("tutorial3");
  Me().tutorialStep_ = 1;
  EXPECT_EQ(visit(), std::pair(0, 0));
  Me().tutorialStep_ = 0;
  EXPECT_EQ(visit(), std::pair(1, 0));
  EXPECT_EQ(visit(), std::pair(1, 1));
}

TEST_F(LobbyHubTest, TheDailyShopIsFreshOnTheFirstVisitOfADay) {
  Me().bDayShopCompleted_.fill(true);
  Script(&Api::shopProductListApi, R"({"result":99})");
  ReturnFromBattle();
  EXPECT_TRUE(Me().bDayShopCompleted_.back());

  Settings::Instance().SetInt("yesterDay", Settings::Instance().GetInt("yesterDay") - 1);
  ReturnFromBattle();
  EXPECT_THAT(Me().bDayShopCompleted_, testing::Each(false));
}

}  // namespace
}  // namespace Testing
