#pragma once

#include <string>

#include "core/ui/UIBase.h"

namespace Vask {

class AccountLinkUI;
class ContractViewUI;
class Reply;

/// The lobby's settings: audio, notifications, language, coupons, the account and the external pages.
/// Layout: Title/SettingUI.
class SettingUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

  /// Offers the account link to guests only.
  void UpdateAccountLinkSlot();

 private:
  /// A switch is two buttons, of which one is shown. The "on" button switches off.
  struct Switch {
    void Show(bool on) const;

    Ref<Node> onButton;
    Ref<Node> offButton;
  };

  void OnBgmOn() { SwitchMusic(false); }
  void OnBgmOff() { SwitchMusic(true); }
  void OnSoundOn() { SwitchSound(false); }
  void OnSoundOff() { SwitchSound(true); }
  void OnPushOnButton() { SwitchPush(false); }
  void OnPushOffButton() { SwitchPush(true); }
  void SwitchMusic(bool on);
  void SwitchSound(bool on);
  void SwitchPush(bool on);

  void OnCopyCsCode();
  void OnAccountLinkButton();
  void OnContractUI();
  void OnChangeServerButton();

  void OnCsLinkButton();
  void OnCommunityButton();
  void OnMoreGamesButton();
  void OpenPage(const std::string& address);
  void EnableButton() { bDisableButton = false; }

  void OnUseCouponButton();
  void SendUseCoupon(const std::string& couponCode);
  void OnUseCoupon(const Reply& reply);

  void OnChangeLocalize();
  void SendChangeLanguage(int language);
  void OnChangeLanguage(const Reply& reply);

  void OnDropOutGame();
  void OnResetConfirm(int result);
  void SendReset();
  void OnReset(const Reply& reply);

  Ref<Text> versionText_;
  Ref<Text> userIdText_;
  Ref<TextField> couponInput_;
  Ref<Node> accountLinkSlot_;
  Switch music_;
  Switch sound_;
  Switch push_;
  Ref<AccountLinkUI> accountLinkUI_;
  Ref<ContractViewUI> contractUI_;

  bool isNetworkProcess_ = false;  ///< a coupon or the language is on its way
  bool bDisableButton = false;     ///< a reset is on its way, or a page has just been opened
};

}  // namespace Vask
