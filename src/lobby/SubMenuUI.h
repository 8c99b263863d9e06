#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The menu of the header.
// TODO(issue 10): all of it.
class SubMenuUI : public UIBase {
 public:
  using UIBase::ShowUI;
  void ShowUI() {}
};

}  // namespace Vask
