/*
 * Plays one whole story by taps: a new guest joins, wins the first stage, goes on to the second,
 * restarts the game and logs in again. State noted before the restart is then compared with what
 * the login brings back. The steps depend on one another, so a failure early on makes the later
 * checks meaningless.
 */
#include "support/BattleTest.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;

/// From the first start to the second, by taps alone.
class FirstCampaignTest : public BattleTest {
 protected:
  // The qualified call runs Journey's SetUp directly, so no override between it and this class
  // takes part.
  void SetUp() override {
    Journey::SetUp();
    LobbyJourney::SkipTutorials();
  }

  /// Waits for the lobby and dismisses whatever greets the player there.
  void GoHome() {
    TickUntilScene("SceneLobby");
    // The pause gives greetings time to appear before the loop starts to close them. Back is
    // pressed only while the campaign button is out of reach.
    TickSeconds(2);
    TickUntil([this] {
      if (CanTap("LobbyBattleUI::OnHistoryButton")) return true;
      Back();
      return false;
    });
  }

  void OpenStageList() {
    Tap("LobbyBattleUI::OnHistoryButton");
    Tap("HistoryModeSelectUI::OnHistoryModeButton");
    Tick();
  }
};

TEST_F(FirstCampaignTest, ANewGuestWinsAStageAndFindsItAgainAtTheNextStart) {
  JoinAsGuest("Pioneer", 1);
  GoHome();
  const std::string userId = Data().userID_g;
  OpenStageList();
  Tap("StageHistorySlotItemControl::OnSlotButton");
  TickUntilScene("SceneBattle");
  Tick();
  PlayToTheEnd();
  TickUntil([this] {
    if (CanTap("GameOverUI::OnCloseButton")) Tap("GameOverUI::OnCloseButton");
    return CanTap("BattleUI::OnHistoryNextBattleButton");
  });

  Tap("BattleUI::OnHistoryNextBattleButton");
  // The way to the next stage leads through the lobby, so both scenes are awaited in this order.
  TickUntilScene("SceneLobby");
  TickUntilScene("SceneBattle");
  EXPECT_EQ(Data().stageId_g, 2);
  // This is a copy, not a reference, so the restart cannot change it.
  const MyInfo before = Data().myInfo_g;

  Restart();
  SkipToTitle();
  TickUntil([this] {
    if (CanTap("TitleUI::OnLoginButton")) Tap("TitleUI::OnLoginButton");
    return Scene() == "SceneLobby";
  });
  GoHome();
  EXPECT_EQ(Data().userID_g, userId);
  EXPECT_EQ(TextOf("profileButton/nickNameText_"), "Pioneer");
  EXPECT_EQ(Data().myInfo_g.myNation_, 1);
  EXPECT_EQ(Data().myInfo_g.stamina_, before.stamina_);
  EXPECT_EQ(Data().myInfo_g.accountCurrentExp_, before.accountCurrentExp_);
  // Without this, two zeros would satisfy the comparison above.
  EXPECT_GT(before.accountCurrentExp_, 0);
  OpenStageList();
  EXPECT_EQ(Views("rewardCompleted_").size(), 1u);
}

}  // namespace
}  // namespace Testing
