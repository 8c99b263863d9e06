#pragma once

#include "lobby/ClosableScreen.h"

namespace Vask {

/// A title and a page of help, both of which its layout names.
class HelpPopup : public ClosableScreen {
 public:
  void ShowUI(bool bShow) override { SetOpen(bShow); }
};

/// What it takes to enter the co-operative mode.
class CoopEnterHelpUI : public HelpPopup {};

/// What awakening does for a general.
class AwakenHelpUI : public HelpPopup {};

/// The rules of the two nation modes.
class NationOccupyHelpUI : public HelpPopup {};
class NationSuppressHelpUI : public HelpPopup {};

}  // namespace Vask
