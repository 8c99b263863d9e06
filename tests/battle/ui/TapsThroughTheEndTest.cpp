#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/BattleMainMgr.h"
#include "engine/controls/TapGuard.h"
#include "engine/input/Input.h"
#include "lobby/history/StageHistoryUI.h"
#include "support/Accounts.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;

/// A player who keeps tapping Summon while a history stage is lost, entered from the lobby as they enter it. Retry
/// stands under Summon on the result screen.
class TapsThroughTheEnd : public LobbyJourney {
 protected:
  /// The first of its act, so that the list opens on the act and the next stage stands second in it.
  static constexpr int kClearedStage = 101;
  static constexpr int kLongestBattle = 60 * 600;

  void SetUp() override { SetUpWith({.highStage = kClearedStage}); }

  void EnterAStageBeyondThePlayer() {
    Tap("LobbyBattleUI::OnHistoryButton");
    Look();
    Tap("HistoryModeSelectUI::OnHistoryModeButton");
    Look();
    ASSERT_EQ(Lobby().stageHistoryUI_->StageIdAt(1), kClearedStage + 1);
    const int stamina = Me().stamina_;
    TapAt(Views("StageHistoryCell").at(1).rect.Center());
    TickUntilScene("SceneBattle");
    ASSERT_EQ(Me().stamina_, stamina - 1) << "a stage not yet cleared costs stamina";
    Tick();
    summon_ = View("summonButton").rect.Center();
  }

  /// One tap at Summon, and a wait of three to six ticks, unevenly, as a person taps.
  void TapSummon() {
    static constexpr int kGaps[] = {3, 5, 4, 6, 3, 4};
    TapAt(summon_);
    Tick(kGaps[taps_++ % std::size(kGaps)] - 1);
  }

  void TapSummonFor(float seconds) {
    const int64_t until = Engine::Time::Ticks() + Engine::Time::TicksFor(seconds);
    while (Engine::Time::Ticks() < until) TapSummon();
  }

  static bool Retried() { return Data().battleNextType_g != BattleNextType::None || Scene() != "SceneBattle"; }

  /// The centre of the first shown control that calls the handler, reachable or not.
  static Engine::Vec2 WhereIs(std::string_view handler) {
    const auto views = App::ViewScreen();
    const auto control = std::ranges::find_if(views, [handler](const App::NodeView& view) {
      return view.control && view.control->tap == handler && view.onScreen;
    });
    if (control == views.end()) throw std::runtime_error("no control calls " + std::string(handler));
    return control->rect.Center();
  }

  Engine::Vec2 summon_{};
  size_t taps_ = 0;
};

TEST_F(TapsThroughTheEnd, TapsAtSummonAfterAStageIsLostStartNoOtherAttempt) {
  ASSERT_NO_FATAL_FAILURE(EnterAStageBeyondThePlayer());
  const int stamina = Me().stamina_;
  TickUntil(
      [this] {
        TapSummon();
        return IsShown("GameOverUI");
      },
      kLongestBattle);
  ASSERT_FALSE(BattleMainMgr::Instance()->bWinPlayer_);

  TapSummonFor(3);
  Shot("LostWhileTapping");
  EXPECT_TRUE(IsShown("GameOverUI")) << "three seconds of taps have not closed the popup";
  // The popup closes by itself, and the result comes up under the same taps.
  TapSummonFor(3);
  Shot("ResultWhileTapping");
  EXPECT_TRUE(IsShown("resultUI_"));
  EXPECT_FALSE(Retried());
  Settle();
  EXPECT_EQ(Me().stamina_, stamina);

  TickSeconds(Engine::Input::kTapRunPauseSeconds);
  ASSERT_TRUE(CanTap("BattleUI::OnHistoryRestartButton"));
  TapAt(summon_);
  EXPECT_TRUE(Retried()) << "Retry stands where Summon did";
  TickUntilScene("SceneLobby");
  TickUntilScene("SceneBattle");
  EXPECT_EQ(Me().stamina_, stamina - 1) << "a tap after a pause retries";
}

// The stage list stands under the list button, and a row of it starts its stage. A player who goes on tapping after
// the button has taken them there has not yet seen the list.
TEST_F(TapsThroughTheEnd, TapsThatGoOnFromTheResultIntoTheLobbyStartNoBattle) {
  Tap("LobbyUI::OnGoGeneralBattleUI");
  TickUntilShown("StageGeneralCell");
  TapAt(Views("StageGeneralCell").at(0).rect.Center());
  TickUntilScene("SceneBattle");
  TickUntil([] { return IsShown("resultUI_"); }, kLongestBattle);
  TickSeconds(Engine::TapGuard::kReactionSeconds);

  summon_ = WhereIs("BattleUI::OnGeneralListButton");  // the taps go on where the list button stood
  TickUntil([this] {
    TapSummon();
    return Scene() == "SceneLobby";
  });
  // Well past the second for which the lobby takes no tap, and past its fade.
  TapSummonFor(2);
  TickSeconds(Engine::Input::kTapRunPauseSeconds);
  Shot("ListAfterTaps");
  TickSeconds(1.5f);
  ASSERT_EQ(Scene(), "SceneLobby") << "a tap that the player made before they saw the list started a stage";
  EXPECT_TRUE(IsShown("StageGeneralCell"));

  TapAt(summon_);
  TickUntilScene("SceneBattle");  // a tap after a pause counts
}

// The server refuses the stage's result, and the notice that says so comes up as the battle ends, under the taps. Its
// button leaves the battle.
TEST_F(TapsThroughTheEnd, ARefusedResultsNoticeTakesNoneOfTheTapsThatWereGoingAsItCameUp) {
  ASSERT_NO_FATAL_FAILURE(EnterAStageBeyondThePlayer());
  ListenToQueue();
  Script(&Api::historyResultApi, R"({"result":9})");
  TickUntil(
      [this] {
        TapSummon();
        return IsShown("PopupControlUI");
      },
      kLongestBattle);
  ASSERT_TRUE(ShowsText(": 9"));

  summon_ = WhereIs("PopupControlUI::OnConfirmButton");  // the taps go on at its button
  TapSummonFor(3);
  Shot("NoticeWhileTapping");
  EXPECT_TRUE(IsShown("PopupControlUI")) << "three seconds of taps have not closed the notice";
  EXPECT_EQ(Scene(), "SceneBattle");

  TickSeconds(Engine::Input::kTapRunPauseSeconds);
  TapAt(summon_);
  EXPECT_FALSE(IsShown("PopupControlUI")) << "a tap after a pause counts";
  TickUntilScene("SceneLobby");
}

// Leaving a stage asks first. The player who taps Leave and then Confirm at once is answered; a tap at Leave in the
// middle of a run of taps at Summon has not been looked at, and nor has the box that it opened.
TEST_F(TapsThroughTheEnd, ABoxOpenedByATapTakesTheNextTapUnlessThatTapWentOnWithARun) {
  ASSERT_NO_FATAL_FAILURE(EnterAStageBeyondThePlayer());
  TickUntil([] { return CanTap("BattleUI::OnExitHistroy"); });  // once the battle's curtain has lifted
  const Engine::Vec2 leave = WhereIs("BattleUI::OnExitHistroy");
  const auto tapLeaveThenConfirm = [&] {
    TapAt(leave);
    ASSERT_TRUE(IsShown("PopupControlUI"));
    Tick(3);
    TapAt(WhereIs("PopupControlUI::OnConfirmButton"));
  };

  for (int tap = 0; tap < 6; ++tap) TapSummon();
  tapLeaveThenConfirm();
  EXPECT_TRUE(IsShown("PopupControlUI")) << "the Confirm of a box that came up in a run of taps";
  TickSeconds(Engine::Input::kTapRunPauseSeconds);
  TapAt(WhereIs("PopupControlUI::OnCancelButton"));
  ASSERT_FALSE(IsShown("PopupControlUI"));

  TickSeconds(Engine::Input::kTapRunPauseSeconds);
  tapLeaveThenConfirm();
  EXPECT_FALSE(IsShown("PopupControlUI")) << "a quick Confirm";
  TickUntilScene("SceneLobby");
}

}  // namespace
}  // namespace Testing
