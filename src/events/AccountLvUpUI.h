#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// Celebrates a new account level.
// TODO(issue 10): all of it.
class AccountLvUpUI : public UIBase {
 public:
  void SetEnableUI(bool) {}
};

}  // namespace Vask
