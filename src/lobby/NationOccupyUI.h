#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The fight for the regions.
// TODO(issue 11): all of it.
class NationOccupyUI : public UIBase {
 public:
  using UIBase::ShowUI;
  void ShowUI() {}
  void UpdateStamina() {}
  /// A start was refused: frees this screen and its battle-ready popup.
  void UnlockStart() {}
};

}  // namespace Vask
