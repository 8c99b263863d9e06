/*
 * Plays the six tutorials in three ways: followed to the end by a newcomer of each nation, read so
 * slowly that the generals are lost, and skipped at each spoken phase. A stored "tutorialN"
 * setting marks a tutorial as seen, so a test that wants one again deletes the mark before it
 * triggers the start. Data().isTutorialMode_g tells whether a lesson is running, and the tests
 * wait on it before they act and check that it is cleared afterwards.
 */
#include <fmt/format.h>

#include "battle/BattleMainMgr.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "core/TableLoader.h"
#include "engine/base/Settings.h"
#include "support/Accounts.h"
#include "title/tutorial/TutorialJourney.h"

namespace Testing {
namespace {

using namespace Vask;

constexpr int kDaQiao = 18;

/// The parameter is the nation. Each nation also reads the tutorials in another of the five languages.
class Newcomer : public TutorialJourney, public testing::WithParamInterface<int> {
 protected:
  // Calls Journey::SetUp and not that of TutorialJourney, since the player here has to join
  // through the title as a new guest.
  void SetUp() override {
    Journey::SetUp();
    SkipToTitle();
    JoinAsGuest("Newcomer", GetParam());
    TableLoader::ChangeLocalize(static_cast<LanguageType>(GetParam()));
    TableLoader::UseLanguage(static_cast<LanguageType>(GetParam()));
  }

  /// The rival has stopped playing, so the one merged general is enough.
  void WinTheBattle() {
    TickUntil([] { return BattleMainMgr::Instance()->bGameOver_; }, 10 * kPatience);
    TickUntilShown("lobbyButton_");
    Tap("BattleUI::OnGoLobby");
    TickUntilScene("SceneLobby");
  }
};

TEST_P(Newcomer, FollowsThePointersThroughAllSixTutorials) {
  FollowTutorial();
  TickUntilScene("SceneBattle");
  // One call follows one tutorial. The second runs in the battle and leaves the general's level at
  // 2, and the battle then has to be won before the third can begin in the lobby.
  FollowTutorial();
  EXPECT_EQ(PlayGameControl::Instance()->myGeneralDeck[PlayGameControl::TutorialDeckIndex()].unitInGameLevel, 2);
  WinTheBattle();

  FollowTutorial();
  FollowTutorial();
  EXPECT_EQ(Settings::Instance().GetInt("tutorial4"), 1);
  EXPECT_EQ(Me().tutorialStep_, 1);
  ASSERT_THAT(Me().CurrentDeck(), testing::Contains(kDaQiao));
  // The lesson upgrades the card once, from 3 to 4.
  EXPECT_EQ(Me().GetMyCardDeck(kDaQiao)->classLevel, 4) << "a rare card starts at 3";

  // The last two tutorials wait for their popup to be opened. Opening it a second time must bring
  // no guide.
  for (const char* popup : {"LobbyBattleUI::OnHistoryButton", "LobbyBattleUI::OnCoopButton"}) {
    Tap(popup);
    FollowTutorial();
    CloseScreens();
    Tap(popup);
    EXPECT_FALSE(IsGuided()) << "it comes once";
    CloseScreens();
  }
}

INSTANTIATE_TEST_SUITE_P(Nations, Newcomer, testing::Range(0, int{NationType::MAX}));

using SlowReader = TutorialJourney;

TEST_F(SlowReader, GetsToTheEndOfTheBattleLessonWithoutTheGeneralsThatABossTook) {
  constexpr int kPhasesWithSummons = 3;
  Settings::Instance().Delete("tutorial2");
  Lobby().OnGoBattle();
  TickUntil([] { return Data().isTutorialMode_g; });
  // The first three phases are followed so that there are generals on the board to take away.
  for (int i = 0; i < kPhasesWithSummons; ++i) FollowPhase();
  TickSeconds(1);
  PlayGameControl& board = *PlayGameControl::Instance();
  while (!board.buildedUnitTurrets.empty()) board.RemoveUnit(*board.buildedUnitTurrets.front());

  // With no generals left the lesson cannot be followed as pointed, so the back key is pressed
  // until it ends. It must end before the battle does.
  TickUntil([this] {
    Back();
    return !Data().isTutorialMode_g;
  });
  EXPECT_FALSE(BattleMainMgr::Instance()->bGameOver_);
}

struct Moment {
  int tutorial;
  int phase;
};

std::vector<Moment> EverySpokenPhase() {
  // The entry at index i belongs to tutorial i + 1, so the six numbers add up to 32 test cases. A
  // phase added to a tutorial has to be counted here, or skipping it goes untested.
  constexpr int kSpokenPhases[] = {4, 10, 11, 3, 2, 2};
  std::vector<Moment> moments;
  for (int tutorial = 1; const int phases : kSpokenPhases) {
    for (int phase = 0; phase < phases; ++phase) moments.push_back({tutorial, phase});
    ++tutorial;
  }
  return moments;
}

class Skipping : public TutorialJourney, public testing::WithParamInterface<Moment> {
 protected:
  void SetUp() override { SetUpWith({}); }

  // Deletes the mark of the tutorial and then does what sets it off, which differs by tutorial: 1
  // and 3 start on the return from a battle, 2 in a battle, 4 on the deck page, 5 and 6 with their
  // popups. It returns once the lesson is running.
  void Begin(int tutorial) {
    Settings::Instance().Delete("tutorial" + std::to_string(tutorial));
    switch (tutorial) {
      case 2:
        Data().cheatNoDamage_g = true;  // or the idle rival falls before the summon is tried
        Lobby().OnGoBattle();
        break;
      case 4:
        OpenPage(LobbyPage::Deck);
        Lobby().StartTutorialOnce(tutorial);
        break;
      case 5: Tap("LobbyBattleUI::OnHistoryButton"); break;
      case 6: Tap("LobbyBattleUI::OnCoopButton"); break;
      default: ReturnFromBattle();
    }
    TickUntil([] { return Data().isTutorialMode_g; });
  }

  // A summon must add exactly one general, which shows that skipping took away the block on input
  // and did not stop the battle.
  void ExpectUsableBattle() {
    const size_t units = PlayGameControl::Instance()->buildedUnitTurrets.size();
    Tap("BattleUI::OnBuildUnitTurret");
    TickSeconds(1);
    EXPECT_EQ(PlayGameControl::Instance()->buildedUnitTurrets.size(), units + 1);
    EXPECT_TRUE(CanTap("BattleUI::OnSerrenderButton"));
  }

  void ExpectUsableLobby() {
    // Skipping may leave a popup or another page open, so the way to the battle page is cleared
    // before the buttons are tried.
    CloseScreens();
    OpenPage(LobbyPage::Battle);
    Tap("LobbyBattleUI::OnPvpButton");
    EXPECT_TRUE(CanTap("BattleModeUI::OnPlayQuickButton"));
  }
};

TEST_P(Skipping, LeavesTheGameUsable) {
  const auto [tutorial, phase] = GetParam();
  Begin(tutorial);
  for (int i = 0; i < phase; ++i) FollowPhase();
  // In an even phase the skip comes when it is the player's turn, in an odd one while the guide
  // still speaks. Phase 0 is thus skipped after waiting and phase 1 at once.
  if (phase % 2 == 0) WaitForTurn();  // and otherwise in the middle of the message
  Skip();
  // The pause gives a following phase time to show up if the skip did not really end the tutorial.
  TickSeconds(3);
  EXPECT_FALSE(IsGuided() || Data().isTutorialMode_g);
  tutorial == 2 ? ExpectUsableBattle() : ExpectUsableLobby();
}

INSTANTIATE_TEST_SUITE_P(At, Skipping, testing::ValuesIn(EverySpokenPhase()), [](const auto& test) {
  return fmt::format("Tutorial{}Phase{}", test.param.tutorial, test.param.phase);
});

}  // namespace
}  // namespace Testing
