/*
 * Connects the buttons and texts of the friend popups to their layouts. Closing plays the click
 * and hides the popup; the other buttons bound here play the click and nothing more.
 */
#include "match/ui/BattleFriendsUI.h"

#include "core/SoundControl.h"
#include "core/TextIds.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void BattleFriendsPopup::Bind(Binder& layout) { layout.Tap("OnCloseButton", &BattleFriendsPopup::OnCloseButton); }

void BattleFriendsPopup::Click() { PlaySound(Sounds::kButton); }

void BattleFriendsPopup::OnCloseButton() {
  Click();
  SetActive(false);
}

// The base is called first because it binds the close button, which this override would otherwise
// lose.
void BattleFriendsModeUI::Bind(Binder& layout) {
  BattleFriendsPopup::Bind(layout);
  layout.Field("titleText_", titleText_);
  layout.Field("descText_", descText_);
  layout.Tap("OnMakeRoomButton", &BattleFriendsModeUI::Click);
  layout.Tap("OnEnterRoomButton", &BattleFriendsModeUI::Click);
}

// `Bind` must have run before, since both texts are used without a check.
void BattleFriendsModeUI::ShowUI(bool bPvpMode) {
  SetActive(true);
  titleText_->SetTextId(bPvpMode ? TextIds::TEXT_PVP_MODE : TextIds::TEXT_COOP_MODE);
  descText_->SetTextId(bPvpMode ? TextIds::TEXT_PVP_MODE_DESC : TextIds::TEXT_COOP_MODE_DESC);
}

void BattleFriendsEnterRoomUI::Bind(Binder& layout) {
  BattleFriendsPopup::Bind(layout);
  layout.Tap("OnConfirmButton", &BattleFriendsEnterRoomUI::Click);
}

}  // namespace Vask
