#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The ladder of tiers.
// TODO(issue 10): all of it.
class RankTierUI : public UIBase {
 public:
  void SetEnableUI(bool) {}
  void UpdateTier() {}
};

}  // namespace Vask
