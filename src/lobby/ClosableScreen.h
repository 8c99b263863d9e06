#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// A screen that its close button and the back key both close with a click.
class ClosableScreen : public UIBase {
 public:
  void Bind(Binder& layout) override;
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }
};

}  // namespace Vask
