#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// A title and a page of help, both of which its layout names.
class HelpPopup : public UIBase {
 public:
  void Bind(Binder& layout) override;

  void ShowUI(bool bShow) override { SetOpen(bShow); }
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }
};

/// What it takes to enter the co-operative mode.
class CoopEnterHelpUI : public HelpPopup {};

/// What awakening does for a general.
class AwakenHelpUI : public HelpPopup {};

}  // namespace Vask
