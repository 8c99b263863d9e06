/*
 * Keeps a screen's visibility and its place on the lobby's stack in step.
 */
#include "core/ui/UIBase.h"

#include "core/ui/LobbyHost.h"

namespace Vask {

void UIBase::SetStacked(bool stacked) {
  LobbyHost* lobby = LobbyHost::Current();
  if (lobby == nullptr) return;
  // Removed first, so that a screen shown again moves to the top.
  lobby->RemovePopupUI(this);
  if (stacked) lobby->AddPopupUI(this);
}

void UIBase::SetOpen(bool open) {
  SetActive(open);
  SetStacked(open);
}

}  // namespace Vask
