#pragma once

#include "engine/base/Settings.h"
#include "engine/scene/Scenes.h"
#include "support/LobbyJourney.h"
#include "title/settings/SettingUI.h"

namespace Vask {

/// A player in the lobby, for the tests of the screens about their account.
class SettingsJourney : public Testing::LobbyJourney {
 protected:
  template <class Screen>
  static Screen& The() {
    return *Engine::Scenes::Instance().Root().GetInChildren<Screen>();
  }
  static Engine::Settings& Stored() { return Engine::Settings::Instance(); }

  void OpenSettings() { The<SettingUI>().ShowUI(); }
  /// Taps a control that asks first, and says yes.
  void TapAndConfirm(std::string_view handler) {
    Tap(handler);
    Tap("PopupControlUI::OnConfirmButton");
    Tick();
    Settle();
  }
  void EnterCoupon(std::string code) {
    TapNode("couponInput_");
    Type(std::move(code));
    Tap("SettingUI::OnUseCouponButton");
    Settle();
  }
};

}  // namespace Vask
