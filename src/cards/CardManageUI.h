#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The deck page.
// TODO(issue 9): all of it.
class CardManageUI : public UIBase {
 public:
  void UpdateCardDeckList() {}
  void UpdateTeamSlot() {}
  void SetScrollPosition(float) {}
};

}  // namespace Vask
