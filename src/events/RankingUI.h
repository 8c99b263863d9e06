#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The rankings.
// TODO(issue 10): all of it.
class RankingUI : public UIBase {
 public:
  using UIBase::ShowUI;
  void ShowUI() {}
};

}  // namespace Vask
