#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The attendance board.
// TODO(issue 10): all of it.
class AttendanceUI : public UIBase {
 public:
  using UIBase::ShowUI;
  void ShowUI() {}
};

}  // namespace Vask
