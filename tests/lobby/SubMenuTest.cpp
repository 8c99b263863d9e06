/*
 * Opens the lobby's sub menu by taps and checks that an entry replaces the menu with its own
 * screen, and that the cheat commands change the player's profile and close the menu. Both tests
 * expect no popup to be left after a round, because the next round taps the menu button in the
 * lobby again. The commands run one after another on the same profile, so counts that depend on
 * the account are read just before the command that changes them.
 */
#include "core/ui/UIBase.h"
#include "lobby/SubMenuUI.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;
using SubMenuTest = LobbyJourney;

TEST_F(SubMenuTest, EachEntryOpensItsScreenInPlaceOfTheMenu) {
  const std::pair<std::string, std::string> entries[] = {{"OnNoticeButton", "NoticeUI"},
                                                         {"OnRankButton", "RankingUI"},
                                                         {"OnMailButton", "MailUI"},
                                                         {"OnBattleRecodeButton", "BattleRecodeUI"},
                                                         {"OnAttendanceButton", "AttendanceUI"},
                                                         {"OnSettingButton", "SettingUI"}};
  for (const auto& [button, screen] : entries) {
    SCOPED_TRACE(screen);
    Tap("LobbyUI::OnSubMenu");
    Tap("SubMenuUI::" + button);
    Settle();
    EXPECT_TRUE(IsShown(screen));
    EXPECT_FALSE(IsShown("SubMenuUI"));
    Back();
    EXPECT_FALSE(IsShown(screen));
    EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  }
}

TEST_F(SubMenuTest, TheDevelopersCommandsChangeTheProfileAndCloseTheMenu) {
  // Takes a pointer to a member and calls it on the menu object itself. The menu is opened anew
  // for each run, since a command closes it.
  const auto run = [this](void (SubMenuUI::*command)()) {
    Tap("LobbyUI::OnSubMenu");
    (Lobby().subMenuUI_.Get()->*command)();
    EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  };
  run(&SubMenuUI::OnCheatGoldSilver);
  EXPECT_EQ(TextOf("cashGoldText_"), "100,100");
  EXPECT_EQ(Me().moneySilver_, 1'001'000);

  const int tickets = Me().gotchaTicketCnt_;
  for (const auto command :
       {&SubMenuUI::OnCheatStage, &SubMenuUI::OnCheatAwakenMaterial, &SubMenuUI::OnCheatAddFreeTicket}) {
    run(command);
  }
  EXPECT_THAT(Me().myStageHistoryHighStageIndex_, testing::Each(500));
  EXPECT_THAT(Me().myToken_, testing::Each(1000));
  EXPECT_EQ(Me().gotchaTicketCnt_, tickets + 40);

  run(&SubMenuUI::OnCheatResetDayShop);
  Settle();
  EXPECT_EQ(Posts(&Api::resetDayShopProductApi).size(), 1u);

  Me().pvpRankTier_ = 5;
  run(&SubMenuUI::OnCheatAddTierPoint);
  EXPECT_EQ(Me().pvpRankTierPoint_, 1200);

  // The pointer still refers to the same card after the command, so its new count can be compared
  // with the copied old one.
  const CardPtr starter = Me().myHaveCardDeckList.front();
  const int copies = starter->haveCnt;
  const size_t owned = Me().myHaveCardDeckList.size();
  run(&SubMenuUI::OnCheatAddGeneralCard);
  EXPECT_EQ(starter->haveCnt, copies + 10'000);
  // The last card is expected to be one the command added: it has exactly 10,000 copies, while the
  // starter keeps its old ones on top.
  EXPECT_EQ(Me().myHaveCardDeckList.back()->haveCnt, 10'000);
  EXPECT_GT(Me().myHaveCardDeckList.size(), owned);
}

}  // namespace
}  // namespace Testing
