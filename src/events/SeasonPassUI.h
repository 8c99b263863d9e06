#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The season pass.
// TODO(issue 10): all of it.
class SeasonPassUI : public UIBase {
 public:
  void SetEnableUI(bool) {}
  void UpdateRemainTime() {}
};

}  // namespace Vask
