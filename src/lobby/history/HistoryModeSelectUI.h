#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The choice between the history stages and the general stages.
class HistoryModeSelectUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();
  void OnHistoryModeButton();
  void OnGeneralModeButton();
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }
};

}  // namespace Vask
