/*
 * Brings a seeded account to the deck page and gives the card tests their helpers for finding,
 * opening and picking cards. Enter comes first in a test: the account must exist on the server
 * before the game logs in, and the posts made on the way are forgotten so that later counts start
 * at zero.
 */
#pragma once

#include <fmt/format.h>

#include "cards/CardManageUI.h"
#include "cards/views/CardDeckListItemSlotControl.h"
#include "support/Accounts.h"
#include "support/LobbyJourney.h"

namespace Testing {

/// A seeded account of Wei on the deck page.
class CollectionJourney : public LobbyJourney {
 protected:
  static constexpr int kCaoCao = 249;  ///< leads the starter team
  static constexpr int kGuanYu = 104;
  static constexpr int kDaQiao = 18;
  static constexpr int kXiaoQiao = 155;

  // Goes straight to Journey's setup; logging in is left to Enter, which needs the seed.
  void SetUp() override { Journey::SetUp(); }

  void Enter(const AccountSeed& seed) {
    RememberGuest(SeedAccount(ServerOf(GetPilot().GetGame()), seed));
    SkipToTitle();
    WaitForLobby();
    CloseScreens();
    OpenPage(Vask::LobbyPage::Deck);
    ForgetPosts();
  }

  using Cell = Vask::CardDeckListItemSlotControl;

  static Engine::Vec2 TeamSlot(int slot) { return Views("settingCardDeckSlots_").at(slot).rect.Center(); }
  static Vask::CardManageUI& Page() { return *Lobby().cardManageUI_; }

  /// Those in view, in order.
  static std::vector<Cell*> Cells() {
    std::vector<Cell*> cells = Page().GetNode().GetAllInChildren<Cell>();
    // Cells out of use stay in the tree inactive and may still hold an old card.
    std::erase_if(cells, [](const Cell* cell) { return !cell->IsActive(); });
    return cells;
  }
  static Engine::Node& CellOf(int generalId) {
    for (const Cell* cell : Cells()) {
      if (cell->cardDeckInfo_->id == generalId) return cell->GetNode();
    }
    throw std::runtime_error(fmt::format("no cell in view shows general {}", generalId));
  }
  void OpenCard(int generalId) { TapAt(CellOf(generalId).CanvasRect().Center()); }
  void Pick(int generalId) {
    OpenCard(generalId);
    Tap("CardDeckInfoUI::OnUseButton");
  }
  static bool IsPickWaiting() { return IsShown("selectedSettingCardDeck_"); }

  // The account must own the general, since the pointer is not checked.
  static Vask::CardDeckInfo& Card(int generalId) { return *Me().GetMyCardDeck(generalId); }
};

}  // namespace Testing
