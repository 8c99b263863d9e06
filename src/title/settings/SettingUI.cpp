/*
 * Backs the settings screen: its handlers change an option, open another screen or an external
 * page, or send a request and handle its reply. Two flags keep actions apart: isNetworkProcess_
 * covers the coupon and the language, bDisableButton the reset and the external pages. Audio
 * choices change the options in memory and are saved when the screen closes, while the push choice
 * goes to the settings at once. A reset ends with the local data erased and a return to the title.
 */
#include "title/settings/SettingUI.h"

#include <fmt/format.h>

#include "cards/CardManageUI.h"
#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/TableLoader.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/services/FirebaseMgr.h"
#include "core/ui/PopupControlUI.h"
#include "core/ui/TipMsgUI.h"
#include "engine/base/Settings.h"
#include "engine/controls/TextField.h"
#include "engine/device/System.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/AchieveUI.h"
#include "lobby/ChallengeUI.h"
#include "lobby/LobbyUI.h"
#include "match/ui/LobbyBattleUI.h"
#include "title/AppVersion.h"
#include "title/ExternalPages.h"
#include "title/account/StoredAccount.h"
#include "title/settings/AccountLinkUI.h"
#include "title/settings/ContractViewUI.h"

namespace Vask {
namespace {

constexpr float kPageLockSeconds = 0.5f;

enum CouponResult : int { kCouponInvalid = 2, kCouponAlreadyUsed = 3, kCouponUsedUp = 4 };
/// The language change has a code of its own for a sanctioned account.
constexpr int kLanguageSanctioned = 2;

LanguageType NextLanguage(LanguageType language) {
  // Steps to the next higher value. Tw ends the cycle, so it and values outside the range lead
  // back to English.
  if (language < LanguageType::English || language >= LanguageType::Tw) return LanguageType::English;
  return static_cast<LanguageType>(static_cast<int>(language) + 1);
}

/// Fixed captions follow the language by themselves; these are the pages that compose texts.
void RedrawLobby() {
  LobbyUI& lobby = *LobbyUI::Instance();
  lobby.SetLobbyUI();
  lobby.shopUI_->ShowUI(true);
  lobby.cardManageUI_->ShowUI(true);
  lobby.cardManageUI_->UpdateCardDeckList();
  lobby.lobbyBattleUI_->ShowUI(true);
  lobby.achieveUI_->ShowUI(true);
  lobby.challengeUI_->ShowUI(true);
}

}  // namespace

void SettingUI::Switch::Show(bool on) const {
  onButton->SetActive(on);
  offButton->SetActive(!on);
}

void SettingUI::Bind(Binder& layout) {
  layout.Field("versionText_", versionText_);
  layout.Field("userIdText_", userIdText_);
  layout.Field("couponInput_", couponInput_);
  layout.Field("accountLinkSlot_", accountLinkSlot_);
  layout.Field("musicOnButton_", music_.onButton);
  layout.Field("musicOffButton_", music_.offButton);
  layout.Field("soundOnButton_", sound_.onButton);
  layout.Field("soundOffButton_", sound_.offButton);
  layout.Field("pushOnButton_", push_.onButton);
  layout.Field("pushOffButton_", push_.offButton);
  layout.Field("accountLinkUI_", accountLinkUI_);
  layout.Field("contractUI_", contractUI_);
  layout.Tap("OnBgmOn", &SettingUI::OnBgmOn);
  layout.Tap("OnBgmOff", &SettingUI::OnBgmOff);
  layout.Tap("OnSoundOn", &SettingUI::OnSoundOn);
  layout.Tap("OnSoundOff", &SettingUI::OnSoundOff);
  layout.Tap("OnPushOnButton", &SettingUI::OnPushOnButton);
  layout.Tap("OnPushOffButton", &SettingUI::OnPushOffButton);
  layout.Tap("OnCopyCsCode", &SettingUI::OnCopyCsCode);
  layout.Tap("OnUseCouponButton", &SettingUI::OnUseCouponButton);
  layout.Tap("OnChangeLocalize", &SettingUI::OnChangeLocalize);
  layout.Tap("OnChangeServerButton", &SettingUI::OnChangeServerButton);
  layout.Tap("OnAccountLinkButton", &SettingUI::OnAccountLinkButton);
  layout.Tap("OnContractUI", &SettingUI::OnContractUI);
  layout.Tap("OnDropOutGame", &SettingUI::OnDropOutGame);
  layout.Tap("OnCsLinkButton", &SettingUI::OnCsLinkButton);
  layout.Tap("OnCommunityButton", &SettingUI::OnCommunityButton);
  layout.Tap("OnMoreGamesButton", &SettingUI::OnMoreGamesButton);
  layout.Tap("OnCloseButton", &SettingUI::OnCloseButton);
}

void SettingUI::ShowUI() {
  SetOpen(true);
  bDisableButton = false;
  isNetworkProcess_ = false;

  const DataMgr& data = DataMgr::Instance();
  versionText_->SetText(fmt::format("Ver {}", AppVersion()));
  userIdText_->SetText(data.csCode_g);
  // A volume above 0 counts as on, and so does a push setting that was never stored, as its
  // default is 1.
  music_.Show(data.optionInfo_g.bgmVolume > 0);
  sound_.Show(data.optionInfo_g.soundVolume > 0);
  push_.Show(Settings::Instance().GetInt(FirebaseMgr::kPushEnabledKey, 1) == 1);
  UpdateAccountLinkSlot();
}

void SettingUI::UpdateAccountLinkSlot() { accountLinkSlot_->SetActive(!IsGameService(StoredAccount::Type())); }

void SettingUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  // SwitchMusic and SwitchSound only alter the options in memory; this is where they are saved.
  DataMgr::Instance().optionInfo_g.Save();
  SetOpen(false);
}

void SettingUI::SwitchMusic(bool on) {
  PlaySound(Sounds::kButton);
  // The new volume goes both into the options and to SoundControl; SwitchSound changes just the
  // option.
  const float volume = DataMgr::Instance().optionInfo_g.bgmVolume = on ? 1 : 0;
  SoundControl::Instance().SetBgmVolume(volume);
  music_.Show(on);
}

void SettingUI::SwitchSound(bool on) {
  PlaySound(Sounds::kButton);
  DataMgr::Instance().optionInfo_g.soundVolume = on ? 1 : 0;
  sound_.Show(on);
}

void SettingUI::SwitchPush(bool on) {
  PlaySound(Sounds::kButton);
  push_.Show(on);
  Settings::Instance().SetInt(FirebaseMgr::kPushEnabledKey, on ? 1 : 0);
  // Switching off also deletes the push token; switching on just writes the setting.
  if (!on) FirebaseMgr::Instance().DeleteToken();
}

void SettingUI::OnCopyCsCode() {
  PlaySound(Sounds::kButton);
  System::Instance().SetClipboard(DataMgr::Instance().csCode_g);
  ShowToast(DataMgr::TEXT_SUCCESS_COPY_CSCODE);
}

void SettingUI::OnAccountLinkButton() {
  PlaySound(Sounds::kButton);
  accountLinkUI_->ShowUI();
}

void SettingUI::OnContractUI() {
  PlaySound(Sounds::kButton);
  contractUI_->ShowUI();
}

void SettingUI::OnChangeServerButton() {
  PlaySound(Sounds::kButton);
  ShowToast(DataMgr::TEXT_NO_SERVER);
}

void SettingUI::OnCsLinkButton() { OpenPage(ExternalPages::Support(DataMgr::Instance().currentLanguage_g)); }

void SettingUI::OnCommunityButton() { OpenPage(ExternalPages::Community()); }

void SettingUI::OnMoreGamesButton() { OpenPage(ExternalPages::MoreGames()); }

void SettingUI::OpenPage(const std::string& address) {
  PlaySound(Sounds::kButton);
  // The flag is tested and taken in one step, so a quick second tap opens no second page. A reset
  // holds the same flag and blocks pages too.
  if (std::exchange(bDisableButton, true)) return;
  // EnableButton releases the flag after half a second.
  CallLater(kPageLockSeconds, &SettingUI::EnableButton);
  ExternalPages::Open(address);
}

void SettingUI::OnUseCouponButton() {
  // While a request is under way the typed code stays in the field; once sent, it is cleared
  // without waiting for the reply.
  if (isNetworkProcess_) return;
  SendUseCoupon(couponInput_->Value());
  couponInput_->SetValue("");
}

void SettingUI::SendUseCoupon(const std::string& couponCode) {
  // Holding is given the flag that the coupon and language buttons test, so that neither starts
  // while the other is under way.
  Request(&Api::useCouponApi)
      .Field("couponCode", couponCode)
      .Holding(isNetworkProcess_)
      .Handling({kCouponInvalid, kCouponAlreadyUsed, kCouponUsedUp})
      .Send(this, &SettingUI::OnUseCoupon);
}

void SettingUI::OnUseCoupon(const Reply& reply) {
  // An invalid code has its own message; the used and used-up results share the next one.
  if (reply.Result() == kCouponInvalid) return ShowToast(DataMgr::TEXT_DONT_USE_COUPON);
  if (!reply.Ok()) return ShowToast(DataMgr::TEXT_ALREADY_USE_COUPON);
  ShowToast(DataMgr::TEXT_COMPLETED_USE_COUPON);
  LobbyUI::Instance()->ShowMailMarkers(true);
}

void SettingUI::OnChangeLocalize() {
  PlaySound(Sounds::kButton);
  if (isNetworkProcess_) return;
  const LanguageType language = NextLanguage(DataMgr::Instance().currentLanguage_g);
  // UseLanguage comes before RedrawLobby, so that the pages compose their texts in the new
  // language. The server is told last: the switch on the device does not wait for its answer.
  TableLoader::UseLanguage(language);
  RedrawLobby();
  TableLoader::ChangeLocalize(language);
  SendChangeLanguage(static_cast<int>(language));
}

void SettingUI::SendChangeLanguage(int language) {
  Request(&Api::changeLanguageApi)
      .Field("language", language)
      .Holding(isNetworkProcess_)
      .Handling({kLanguageSanctioned})
      .Send(this, &SettingUI::OnChangeLanguage);
}

void SettingUI::OnChangeLanguage(const Reply& reply) {
  // Nothing is left to do on success, as the device has already switched.
  if (reply.Ok()) return;
  Outcomes::NotifyAndQuit(Outcomes::SanctionText(reply.Int("sanctionTime"), reply.String("sanctionContents")));
}

void SettingUI::OnDropOutGame() {
  PlaySound(Sounds::kButton);
  PopupControlUI& box = *PopupControlUI::Instance();
  box.ShowNotice(LocalText(DataMgr::TEXT_CONFIRM_RESET_USER), PopupState::ConfirmCancel);
  box.OnConfirmCallBack.Subscribe(this, &SettingUI::OnResetConfirm);
}

void SettingUI::OnResetConfirm(int result) {
  // Any result other than the confirmation is dropped, and so is a confirmation while a reset or a
  // just opened page holds the lock.
  if (result == PopupControlUI::kConfirmed && !bDisableButton) SendReset();
}

void SettingUI::SendReset() {
  Request(&Api::initUserDataApi)
      .Field("userID", DataMgr::Instance().userID_g)
      .Holding(bDisableButton)
      .Send(this, &SettingUI::OnReset);
}

void SettingUI::OnReset(const Reply&) {
  // Keeps the lock on after the reply, against a second reset on the way to the title; ShowUI
  // clears it.
  bDisableButton = true;
  // Comes after the server's reply and before the title, so that the title starts without this
  // account's stored data.
  StoredAccount::Erase();
  LobbyUI::Instance()->OnGoTitle();
}

}  // namespace Vask
