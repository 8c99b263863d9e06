#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The base of the screens that stack on the lobby.
class UIBase : public Component {
 public:
  virtual void ShowUI([[maybe_unused]] bool bShow) {}
  virtual void OnCloseButton() {}
  /// The back key, while the screen is the top of the stack.
  virtual void OnBackButton() {}

 protected:
  /// Puts the screen on top of the lobby's stack, where it stands once however often it is shown; or takes it off.
  /// Outside the lobby it does nothing.
  void SetStacked(bool stacked);
  /// Shows and stacks it, or hides and unstacks it.
  void SetOpen(bool open);
};

}  // namespace Vask
