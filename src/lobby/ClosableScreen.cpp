/*
 * Closes a screen with a click; a subclass with its own Bind must call this one.
 */
#include "lobby/ClosableScreen.h"

#include "core/SoundControl.h"
#include "engine/layout/Binder.h"

namespace Vask {

void ClosableScreen::Bind(Binder& layout) { layout.Tap("OnCloseButton", &ClosableScreen::OnCloseButton); }

void ClosableScreen::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

}  // namespace Vask
