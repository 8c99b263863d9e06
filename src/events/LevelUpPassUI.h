#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The level-up pass.
// TODO(issue 10): all of it.
class LevelUpPassUI : public UIBase {
 public:
  void SetEnableUI(bool) {}
};

}  // namespace Vask
