#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The events.
// TODO(issue 10): all of it.
class EventUI : public UIBase {
 public:
  using UIBase::ShowUI;
  void ShowUI() {}
};

}  // namespace Vask
