/*
 * Wires the close button of the help popups, which clicks and closes them.
 */
#include "lobby/HelpPopups.h"

#include "core/SoundControl.h"
#include "engine/layout/Binder.h"

namespace Vask {

void HelpPopup::Bind(Binder& layout) { layout.Tap("OnCloseButton", &HelpPopup::OnCloseButton); }

void HelpPopup::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

}  // namespace Vask
