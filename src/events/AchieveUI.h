#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The missions page.
// TODO(issue 10): all of it.
class AchieveUI : public UIBase {
 public:
  void ResetDayQuestList() {}
  void SetScrollPosition(float) {}
};

}  // namespace Vask
