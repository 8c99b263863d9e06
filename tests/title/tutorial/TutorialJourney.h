#pragma once

#include "support/LobbyJourney.h"

namespace Testing {

/// A player who does what the guide says, and knows nothing but what is on the screen.
class TutorialJourney : public LobbyJourney {
 protected:
  static bool IsGuided() { return IsShown("TutorialUI"); }
  /// Whether a mask is there and lets taps through.
  static bool IsPointing() { return IsShown("TouchMask/window_") && !IsShown("backTouchBlock_"); }
  static std::string Message() { return TextOf("tutorialChatAni_/msgText_"); }

  /// Ticks until the message is complete and the guide waits for the player.
  void WaitForTurn();
  /// Plays one phase: taps where the pointer is, or else Next. In the merge lesson it merges first.
  void FollowPhase();
  /// Waits for a tutorial to begin and follows it to its end.
  void FollowTutorial();
  /// Leaves the running tutorial by its Skip button, and agrees if it asks.
  void Skip();

 private:
  /// The guide's figure, if she shows it, and her bubble with its ribbon.
  static std::vector<Vask::Rect> GuideRects();
  /// The guide covers nothing that the message speaks of; a message still being typed is told by its beginning. The
  /// answer is whether the upgrade's result, which shows only for a moment, was among it.
  static bool ExpectSubjectsFree(const std::string& message, bool whole);
  /// Once the guide has left, Skip covers no control that takes a tap, nor one that the player would miss.
  static void ExpectSkipCoversNoControl(const std::string& message);
  void MergeByDragging();
  void Look();

  int shots_ = 0;
};

}  // namespace Testing
