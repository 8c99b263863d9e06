/*
 * Takes the title screen from start-up to the point where the player can log in. OnStart covers
 * the screen and resets flags, while Init waits for the bootstrap signal, fills in the texts and
 * asks the server for its status. OnMaintenance then chooses between login, a maintenance notice
 * and a forced update. The answers to the terms are kept here and pushed to ContactUI, and the
 * popup reports back through subscribed callbacks.
 */
#include "title/TitleUI.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/boot/AssetManager.h"
#include "core/net/Request.h"
#include "core/ui/FadeControlUI.h"
#include "core/ui/PopupControlUI.h"
#include "engine/Runtime.h"
#include "engine/base/Settings.h"
#include "engine/device/System.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "title/AppVersion.h"
#include "title/ChoiceNationUI.h"
#include "title/ContactUI.h"
#include "title/ExternalPages.h"

namespace Vask {
namespace {

constexpr std::string_view kTermsAcceptedKey = "contract";
constexpr float kLockedSeconds = 1;

std::string_view ServerName(ServerType server) {
  constexpr std::array<std::string_view, 5> kNames{"Dev1", "Dev2", "QA", "Live", "Review"};
  // The names stand in the order of the ServerType values, and at() throws for a value beyond the
  // fifth.
  return kNames.at(static_cast<size_t>(server));
}

/// Empty for a test build, which names no store.
std::string_view StoreName(StoreType store) {
  switch (store) {
    case StoreType::Google: return "google";
    case StoreType::Apple: return "apple";
    case StoreType::OneStore: return "one";
    default: return {};
  }
}

/// Empty for a test build, which is never held up by maintenance.
std::string_view MaintenanceTimeKey(StoreType store) {
  switch (store) {
    case StoreType::Google: return "maintenancePlayStoreTime";
    case StoreType::Apple: return "maintenanceAppStoreTime";
    case StoreType::OneStore: return "maintenanceOneStoreTime";
    default: return {};
  }
}

std::string MaintenanceMessage(const Reply& reply, StoreType store, LanguageType language) {
  // The suffixes must keep the order of LanguageType, whose value is the index: 1 picks "Kr".
  constexpr std::array<std::string_view, 5> kSuffixes{"En", "Kr", "Jp", "Cn", "Tw"};
  const auto index = static_cast<size_t>(language);
  // A language beyond the table yields an empty message instead of a read past its end.
  if (index >= kSuffixes.size()) return {};
  switch (store) {
    case StoreType::Google: return reply.StringOr(fmt::format("maintenanceMsg{}", kSuffixes[index]));
    case StoreType::Apple: return reply.StringOr(fmt::format("maintenanceMsgIOS{}", kSuffixes[index]));
    // This store has one message, whatever the language.
    case StoreType::OneStore: return reply.StringOr("maintenanceMsgOneKr");
    default: return {};
  }
}

}  // namespace

void TitleUI::Bind(Binder& layout) {
  layout.Field("popupUI_", popupUI_);
  layout.Field("choiceNationUI_", choiceNationUI_);
  layout.Field("contractUI_", contractUI_);
  layout.Field("fadeControl_", fadeControl_);
  layout.Field("versionText_", versionText_);
  layout.Field("serverText_", serverText_);
  layout.Field("titleKor_", titleKor_);
  layout.Field("titleEn_", titleEn_);
  layout.Field("platformSlot_", platformSlot_);
  layout.Field("loginButton_", loginButton_);
  layout.Field("guestButton_", guestButton_);
  layout.Field("googleButton_", googleButton_);
  layout.Field("gameCenterButton_", gameCenterButton_);
  layout.Field("resetButton_", resetButton_);
  layout.Field("waitMark_", waitMark_);
  layout.Tap("OnServerButton", &TitleUI::OnServerButton);
  layout.Tap("OnAgree1", &TitleUI::OnAgree1);
  layout.Tap("OnAgree2", &TitleUI::OnAgree2);
  layout.Tap("OnCloseContractUI", &TitleUI::OnCloseContractUI);
  layout.Tap("OnLoginButton", &TitleUI::OnLoginButton);
  layout.Tap("OnGoogleButton", &TitleUI::OnGoogleButton);
  layout.Tap("OnGameCenterButton", &TitleUI::OnGameCenterButton);
  layout.Tap("OnGuestButton", &TitleUI::OnGuestButton);
  layout.Tap("OnResetButton", &TitleUI::OnResetButton);
}

// Init needs the version, language and store settings, so it runs on the bootstrap signal and not
// from OnStart.
void TitleUI::OnCreate() { AssetManager::Instance()->bootstrapped_.Subscribe(this, &TitleUI::Init); }

void TitleUI::OnStart() {
  DataMgr& data = DataMgr::Instance();
  data.bFromTitle_ = true;
  data.bFormBattle_ = false;
  data.isTutorialMode_g = false;  // a restart may have cut a tutorial short

  SetAgreements(true, true);
  // The cover goes up first and the fade is put off by a call with no delay, so the scene is first
  // seen covered.
  fadeControl_->Cover();
  CallLater(0, &TitleUI::FadeOut);
  CallLater(kLockedSeconds, &TitleUI::EnableButton);
  // No login controls are offered yet; the server's status reply decides how the title goes on.
  ShowControls(Controls::None);

  data.optionInfo_g.Load();
  SoundControl::Instance().PlayBGM(Sounds::kLobbyMusic);
}

void TitleUI::OnFrame() {
  // The mark is only made transparent behind a popup and stays active, so it shows again as soon
  // as the popup closes.
  waitMark_->SetAlpha(popupUI_->IsActive() ? 0 : 1);
  if (Input::BackPressed() && popupUI_->IsActive()) popupUI_->OnBackButton();
}

void TitleUI::Init() {
  versionText_->SetText(fmt::format("Ver.{}", AppVersion()));
  ShowServerLine();

  const bool korean = DataMgr::Instance().currentLanguage_g == LanguageType::Korean;
  titleKor_->SetActive(korean);
  titleEn_->SetActive(!korean);

  const bool accepted = Settings::Instance().GetInt(kTermsAcceptedKey) != 0;
  // The terms appear only if they were not accepted before and both the game and the device are
  // set to Korean.
  if (!accepted && korean && System::Instance().Language() == SystemLanguage::Korean) contractUI_->ShowUI();
  // The request does not wait for the terms, so its reply may arrive while they are still open.
  SendMaintenance();
}

void TitleUI::ShowServerLine() {
  const MorvixSystemInfo& system = DataMgr::Instance().systemInfo_g;
  const std::string_view store = StoreName(system.StoreType);
  // A test build has no store name and keeps the text that the label already has.
  if (!store.empty()) serverText_->SetText(fmt::format("Server {} : {}", store, ServerName(system.ServerType)));
}

void TitleUI::OnServerButton(ServerType serverType) {
  serverText_->SetText(fmt::format("Server : {}", ServerName(serverType)));
  // This only records the choice; it sends no new status request.
  DataMgr::Instance().systemInfo_g.ServerType = serverType;
}

void TitleUI::SendMaintenance() {
  Request::WithoutToken(&Api::serverStatusApi)
      .Field("appStore", static_cast<int>(DataMgr::Instance().systemInfo_g.StoreType))
      .Send(this, &TitleUI::OnMaintenance);
}

// Weighs the status reply in a fixed order, in which the first case that applies wins. With an app
// version of 4 and a server version of 5, forceUpdate leads to the update notice, but a
// maintenance time above 0 comes before it. With equal versions forceUpdate has no effect, and
// login goes ahead.
void TitleUI::OnMaintenance(const Reply& reply) {
  DataMgr& data = DataMgr::Instance();
  MorvixSystemInfo& system = data.systemInfo_g;
  const std::string_view timeKey = MaintenanceTimeKey(system.StoreType);
  // A test build has no key of its own, so it keeps the time already stored.
  const int maintenanceTime = timeKey.empty() ? data.maintenanceTime_g : reply.Int(timeKey);
  const std::string message = MaintenanceMessage(reply, system.StoreType, data.currentLanguage_g);
  const int serverVersion = reply.Int("apiVer");
  const bool reviewActive = reply.Int("reviewActive") == 1;
  const bool forceUpdate = reply.Int("forceUpdate") == 1;

  data.maintenanceTime_g = maintenanceTime;
  // An Apple build newer than the server, such as 5 against 4, goes to the Review server while
  // reviewActive is set. The test stands first so that maintenance does not hold such a build up.
  if (reviewActive && system.StoreType == StoreType::Apple && system.ApiVersion > serverVersion) {
    // system is a reference into DataMgr, so the change of server applies to the whole game.
    system.ServerType = ServerType::Review;
    ResetLoginButton();
  } else if (maintenanceTime > 0) {
    ShowMaintenance(message);
  } else if (forceUpdate && serverVersion > system.ApiVersion) {
    ShowForceUpdate();
  } else {
    ResetLoginButton();
  }
}

void TitleUI::ShowMaintenance(const std::string& message) {
  popupUI_->ShowPopupMsg(LocalText(DataMgr::TEXT_UNDERCONSTRUCT), message, PopupState::Maintenance);
  popupUI_->OnConfirmCallBack.Subscribe(this, &TitleUI::OnExitConfirm);
  // Cancelling quits just as confirming does: the notice offers no way on into the game.
  popupUI_->OnCancelCallBack.Subscribe(this, &TitleUI::OnExitCancel);
}

void TitleUI::ShowForceUpdate() {
  popupUI_->ShowNotice(LocalText(DataMgr::TEXT_NOTICE_FORCE_UPDATE), PopupState::TitleConfirm);
  popupUI_->OnConfirmCallBack.Subscribe(this, &TitleUI::OnConfirmForceUpdate);
  popupUI_->OnCancelCallBack.Subscribe(this, &TitleUI::OnExitCancel);
}

void TitleUI::OnConfirmForceUpdate(int) {
  // The page is opened before the game quits. For a store without an address nothing opens, and
  // the game still ends.
  ExternalPages::Open(ExternalPages::Store(DataMgr::Instance().systemInfo_g.StoreType));
  Runtime::Instance().Quit();
}

void TitleUI::OnExitConfirm(int) { Runtime::Instance().Quit(); }

void TitleUI::OnExitCancel() { Runtime::Instance().Quit(); }

// Flips one answer and passes the other on unchanged; going through SetAgreements keeps the ticks
// and the start button in step.
void TitleUI::OnAgree1() { SetAgreements(!bAgree1_, bAgree2_); }

void TitleUI::OnAgree2() { SetAgreements(bAgree1_, !bAgree2_); }

void TitleUI::OnCloseContractUI() {
  // Init reads this value at the next start and then does not ask again.
  Settings::Instance().SetInt(kTermsAcceptedKey, 1);
  SetAgreements(true, true);
  contractUI_->SetActive(false);
}

// The one place where the two answers change, so that the fields and the boxes on screen cannot
// drift apart.
void TitleUI::SetAgreements(bool agree1, bool agree2) {
  bAgree1_ = agree1;
  bAgree2_ = agree2;
  contractUI_->ShowAgreements(agree1, agree2);
}

void TitleUI::FadeIn() { fadeControl_->FadeIn(); }

void TitleUI::FadeOut() { fadeControl_->FadeOut(); }

}  // namespace Vask
