/*
 * Lets the player choose a stage mode, closing itself before the history list opens, while the
 * general mode answers with a message and leaves the choice open.
 */
#include "lobby/history/HistoryModeSelectUI.h"

#include "core/SoundControl.h"
#include "core/TextIds.h"
#include "core/ui/TipMsgUI.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

constexpr int kHistoryTutorial = 5;

}  // namespace

void HistoryModeSelectUI::Bind(Binder& layout) {
  layout.Tap("OnHistoryModeButton", &HistoryModeSelectUI::OnHistoryModeButton);
  layout.Tap("OnGeneralModeButton", &HistoryModeSelectUI::OnGeneralModeButton);
  layout.Tap("OnCloseButton", &HistoryModeSelectUI::OnCloseButton);
}

void HistoryModeSelectUI::ShowUI() {
  SetOpen(true);
  // StartTutorialOnce notes in the settings that the tutorial was shown, so later visits skip it.
  LobbyUI::Instance()->StartTutorialOnce(kHistoryTutorial);
}

void HistoryModeSelectUI::OnHistoryModeButton() {
  // Closing also plays the button sound, so neither this handler nor OnGoHistoryBattleUI plays
  // one.
  OnCloseButton();
  LobbyUI::Instance()->OnGoHistoryBattleUI();
}

void HistoryModeSelectUI::OnGeneralModeButton() {
  PlaySound(Sounds::kButton);
  ShowToast(TextIds::TEXT_READY_TO_UPDATE);
}

void HistoryModeSelectUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

}  // namespace Vask
