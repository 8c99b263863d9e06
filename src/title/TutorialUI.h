#pragma once

#include "core/Prelude.h"

namespace Vask {

struct TutorialInfo;

/// The tutorial overlay, which the lobby and the battle both show. Layout: Title/TutorialUI.
// TODO(issue 11): it shows no tutorial yet.
class TutorialUI : public Component {
 public:
  /// Null is ignored.
  void ShowTutorial(const TutorialInfo*) {}
  /// For every tap on something that a tutorial may point at. Does nothing while the overlay is hidden.
  void OnTutorialMask() {}
  void OnNextButton() {}
  void OnExitButton() {}
  void EndTutorial() {}
  bool IsNextButtonShown() const { return false; }
};

}  // namespace Vask
