#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The shop page.
// TODO(issue 9): all of it.
class ShopUI : public UIBase {
 public:
  void SendShopList() {}
  void UpdateCategory3() {}
  void OnShopResetConfirm(int) {}
  void SetScrollPosition(float) {}
};

}  // namespace Vask
