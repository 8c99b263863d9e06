#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The general stages.
// TODO(issue 11): all of it.
class StageGeneralUI : public UIBase {
 public:
  using UIBase::ShowUI;
  void ShowUI([[maybe_unused]] int selectedGeneralId) {}
};

}  // namespace Vask
