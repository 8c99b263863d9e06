#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The turning wait indicator, which covers the screen. Layout: Core/NetworkWaitUI.
class NetworkWaitUI : public Component {
 public:
  void Bind(Binder& layout) override;
  void ShowUI(bool bShow);

 private:
  Ref<Node> loadingImg_;
};

}  // namespace Vask
