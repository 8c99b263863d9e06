#pragma once

#include "support/LobbyJourney.h"

namespace Testing {

/// A player in the lobby who goes on into the battles of its modes.
class ModeJourney : public LobbyJourney {
 protected:
  static constexpr int kOccupy = 0;
  static constexpr int kSuppress = 1;

  void OpenChallenge(int entry) {
    OpenPage(Vask::LobbyPage::Challenge);
    Tap("ChallengeUI::OnMenuButton", entry);
  }

  /// Until the tapped tab's list has come and is drawn.
  void WaitForRanking() {
    Settle();
    TickSeconds(0.2f);
  }

  /// Passes the end of a battle, until that button of its result screen can be tapped.
  void WaitForResult(std::string_view handler, int limit = kPatience) {
    TickUntil(
        [&] {
          if (CanTap("GameOverUI::OnCloseButton")) Tap("GameOverUI::OnCloseButton");
          Tick(kTicksBetweenLooks);
          return CanTap(handler);
        },
        limit);
  }

  /// Passes the end of a battle, and taps that button of its result screen.
  void LeaveResultBy(std::string_view handler, int limit = kPatience) {
    WaitForResult(handler, limit);
    Tap(handler);
    TickUntilScene("SceneLobby");
  }

  static std::vector<std::string> Texts(std::string_view path) {
    std::vector<std::string> texts;
    for (const App::NodeView& view : Views(path)) texts.push_back(view.text.value_or(""));
    return texts;
  }

  static constexpr int kTicksBetweenLooks = 30;
};

}  // namespace Testing
