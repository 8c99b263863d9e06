#pragma once

#include "battle/ui/BattleUI.h"
#include "support/BattleTest.h"

namespace Testing {

/// A battle, seen from its screen.
class BattleScreenTest : public BattleTest {
 protected:
  static constexpr Vask::Deck kRivalDeck{51, 30, 168, 115, 156};

  void SetUp() override {
    BattleTest::SetUp();
    Data().myInfo_g.myNickName_ = "Newcomer";
  }

  static Vask::BattleUI& Screen() { return *Vask::BattleUI::Instance(); }

  /// A quiet battle whose curtain has lifted.
  void Open(BattleKind kind, std::optional<int> id = {}) {
    StartQuiet(kind, id);
    TickSeconds(1.1f);
  }

  /// Ends the battle and waits for the fanfare, after which the server's reply changes nothing more.
  void EndBattle(bool won) {
    Battle().GameOver(won);
    TickUntilShown("GameOverUI");
  }

  void OpenResult() {
    Tap("GameOverUI::OnCloseButton");
    TickSeconds(0.4f);
  }

  static std::vector<std::string> TextsOf(std::string_view path) {
    std::vector<std::string> texts;
    for (const App::NodeView& view : Views(path)) texts.push_back(view.text.value_or(""));
    return texts;
  }

  static void Look(std::string_view shot) {
    SCOPED_TRACE(shot);
    ExpectSoundScreen();
    Shot(shot);
  }
};

}  // namespace Testing
