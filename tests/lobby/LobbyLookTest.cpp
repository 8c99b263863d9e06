/*
 * Walks through the lobby's screens once in each of five languages and looks for cut texts and
 * missing pictures. Each stop goes through Inspect, which checks the screen and takes a picture of
 * it. The player is set up beforehand with a very wide name, and later with no stamina, to bring
 * out the tighter layouts.
 */
#include <fmt/format.h>

#include "match/ui/BattleFriendsUI.h"
#include "match/ui/BattleSearchUI.h"
#include "match/ui/LobbyBattleUI.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;

class LobbyLookTest : public LobbyJourney, public testing::WithParamInterface<LanguageType> {
 protected:
  void Inspect(std::string_view screen) {
    SCOPED_TRACE(screen);
    Tick(2);
    ExpectSoundScreen();
    // The language number is part of the name, so the runs do not overwrite one another's
    // pictures.
    Shot(fmt::format("Lobby-{}-{}", static_cast<int>(GetParam()), screen));
  }
};

TEST_P(LobbyLookTest, NoScreenCutsATextOrLacksAPicture) {
  Me().myStageHistoryHighStageIndex_.fill(2);
  Me().myNickName_ = "天下無雙常山趙子龍大將軍";  // the widest that the server allows
  Lobby().UpdateMyNickName();
  UseLanguage(GetParam());
  Inspect("Home");
  Tap("LobbyBattleUI::OnPvpButton");
  Inspect("Duel");
  Back();

  Me().stamina_ = Me().coopStamina_ = 0;
  // The page is redrawn here because stamina was changed directly.
  Lobby().lobbyBattleUI_->ShowUI(true);
  Inspect("HomeWithoutStamina");
  Tap("LobbyBattleUI::OnCoopButton");
  TickSeconds(1);
  Inspect("Coop");
  Back();
  Tap("LobbyBattleUI::OnHistoryButton");
  Inspect("Campaign");
  Tap("HistoryModeSelectUI::OnHistoryModeButton");
  Inspect("Stages");
  Back();

  BattleSearchUI::Instance()->ShowUI(true);
  Inspect("Search");
  Tap("BattleSearchUI::OnCancelButton");
  // The popups are found in the tree, not listed, so a new one is inspected too. Its close button
  // must call OnCloseButton under the popup's own class name.
  for (BattleFriendsPopup* popup : Lobby().GetNode().GetAllInChildren<BattleFriendsPopup>()) {
    popup->ShowUI(true);
    Inspect(popup->ClassName());
    Tap(fmt::format("{}::OnCloseButton", popup->ClassName()));
  }
  OpenPage(LobbyPage::Domain);
  Inspect("Domain");
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyLookTest,
                         testing::Values(LanguageType::English, LanguageType::Korean, LanguageType::Jp,
                                         LanguageType::Cn, LanguageType::Tw));

}  // namespace
}  // namespace Testing
