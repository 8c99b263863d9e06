/*
 * Runs two dialogues that both begin with a confirmation box. Linking goes from AskToLink through
 * the platform's sign-in to a request, and OnAccountLink moves the stored key once the server
 * agrees. Logging out replaces the stored key and returns to the title. The stored account type
 * decides which slots are shown.
 */
#include "title/settings/AccountLinkUI.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/ui/PopupControlUI.h"
#include "core/ui/TipMsgUI.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"
#include "title/account/DeviceAccount.h"
#include "title/settings/SettingUI.h"

namespace Vask {
namespace {

constexpr int kLinkRefused = 2;

/// Answers the event of the question's confirm button.
Event<int>& Ask(int textId) {
  PlaySound(Sounds::kButton);
  PopupControlUI& box = *PopupControlUI::Instance();
  box.ShowNotice(LocalText(textId), PopupState::ConfirmCancel);
  return box.OnConfirmCallBack;
}

}  // namespace

void AccountLinkUI::Bind(Binder& layout) {
  layout.Field("settingUI_", settingUI_);
  layout.Field("googleLinkSlot_", googleLinkSlot_);
  layout.Field("gameCenterLinkSlot_", gameCenterLinkSlot_);
  layout.Field("logoutSlot_", logoutSlot_);
  layout.Tap("OnGoogleLinkButton", &AccountLinkUI::OnGoogleLinkButton);
  layout.Tap("OnGameCenterLinkButton", &AccountLinkUI::OnGameCenterLinkButton);
  layout.Tap("OnLogoutButton", &AccountLinkUI::OnLogoutButton);
  layout.Tap("OnCloseButton", &AccountLinkUI::OnCloseButton);
}

void AccountLinkUI::ShowUI() {
  SetOpen(true);
  bDisableButton_ = false;
  UpdateSlots();
}

void AccountLinkUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

void AccountLinkUI::UpdateSlots() {
  const bool linked = IsGameService(StoredAccount::Type());
  googleLinkSlot_->SetActive(!linked);
  // Hidden whether linked or not, so Google is the link that a guest is offered here.
  gameCenterLinkSlot_->SetActive(false);
  logoutSlot_->SetActive(linked);
}

void AccountLinkUI::AskToLink(PlatformType platformType) {
  Ask(DataMgr::TEXT_NOTICE_CONFIRM_ACCOUNT_LINK).Subscribe(this, [this, platformType](int) { SignInTo(platformType); });
}

void AccountLinkUI::SignInTo(PlatformType platformType) {
  DeviceAccount::SignIn(*this, [this, platformType](const std::optional<PlatformUser>& user) {
    // Without a user nothing is sent, and the guest's account stays as it is.
    if (!user) return ShowToast(DataMgr::TEXT_NETWORK_ERROR);
    SendAccountLink(platformType, *user);
  });
}

void AccountLinkUI::SendAccountLink(PlatformType platformType, const PlatformUser& user) {
  // The user travels with the request, so that the handler stores the very id that was sent.
  Request(&Api::accountLinkApi)
      .Field("platformType", static_cast<int>(platformType))
      .Field("platformId", user.id)
      .Handling({kLinkRefused})
      .Send(this, &AccountLinkUI::OnAccountLink, platformType, user);
}

void AccountLinkUI::OnAccountLink(const Reply& reply, PlatformType platformType, const PlatformUser& user) {
  if (!reply.Ok()) return ShowToast(DataMgr::TEXT_ACCOUNT_LINK_ERROR);
  // A refused link has returned above with the old key untouched. From here the id in memory and
  // the stored one change together, and MoveAccountTo comes before the slot updates, which read
  // the new type.
  DataMgr::Instance().platformId_g = user.id;
  StoredAccount::MoveAccountTo(platformType, user.id);
  DeviceAccount::Remember(user);
  settingUI_->UpdateAccountLinkSlot();
  UpdateSlots();
  ShowToast(DataMgr::TEXT_SETTING_ACCOUNT_LINKED_SUCCESSS);
}

void AccountLinkUI::OnLogoutButton() {
  Ask(DataMgr::TEXT_NOTICE_CONFIRM_LOGOUT).Subscribe(this, &AccountLinkUI::OnConfirmLogout);
}

void AccountLinkUI::OnConfirmLogout(int) {
  // A second confirmation finds the flag already set and does nothing.
  if (std::exchange(bDisableButton_, true)) return;
  // Unlike MoveAccountTo, this keeps the replaced key among the earlier ones.
  StoredAccount::SetPlatformId("");
  LobbyUI::Instance()->OnGoTitle();
}

}  // namespace Vask
