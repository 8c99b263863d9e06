#pragma once

#include <string>

#include "core/ui/UIBase.h"
#include "title/account/DeviceAccount.h"
#include "title/account/StoredAccount.h"

namespace Vask {

class Reply;
class SettingUI;

/// Links a guest's account to a platform's sign-in, or logs a linked account out. Layout: Title/AccountLinkUI.
class AccountLinkUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

 private:
  void UpdateSlots();

  void OnGoogleLinkButton() { AskToLink(PlatformType::Google); }
  void OnGameCenterLinkButton() { AskToLink(PlatformType::Apple); }
  void AskToLink(PlatformType platformType);
  void SignInTo(PlatformType platformType);
  void SendAccountLink(PlatformType platformType, const PlatformUser& user);
  void OnAccountLink(const Reply& reply, PlatformType platformType, const PlatformUser& user);

  void OnLogoutButton();
  void OnConfirmLogout(int result);

  Ref<SettingUI> settingUI_;
  Ref<Node> googleLinkSlot_;
  Ref<Node> gameCenterLinkSlot_;
  Ref<Node> logoutSlot_;

  bool bDisableButton_ = false;  ///< the logout is under way
};

}  // namespace Vask
