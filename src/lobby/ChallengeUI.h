#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The challenge page.
// TODO(issue 11): all of it.
class ChallengeUI : public UIBase {
 public:
  void UpdateStamina() {}
};

}  // namespace Vask
