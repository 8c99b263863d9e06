#include "core/DataMgr.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/services/FirebaseMgr.h"
#include "core/ui/PopupControlUI.h"
#include "engine/base/Log.h"
#include "title/ChoiceNationUI.h"
#include "title/ContactUI.h"
#include "title/NicknameUI.h"
#include "title/TitleUI.h"
#include "title/account/DeviceAccount.h"
#include "title/account/LoginProfile.h"

namespace Vask {
namespace {

constexpr float kAutoLoginDelay = 0.5f;
constexpr float kRetryDelay = 0.5f;
constexpr size_t kShortestGuestId = 2;

constexpr int kNoAccount = 1;
constexpr int kNicknameTaken = 1;
constexpr int kNicknameNotAllowed = 2;
/// What a sanction without an end is shown as: a thousand days.
constexpr int kEndlessSanction = 86'400'000;

/// Whoever signs in next is another player, and a login does not overwrite all that the last one left.
void ForgetPlayer() {
  DataMgr& data = DataMgr::Instance();
  data.myInfo_g = {};
  data.myAchieve_g = {};
  data.myMailList_g.clear();
  data.nationOccupyInfo_g = {};
  data.nationSuppressInfo_g = {};
  data.battleNextType_g = BattleNextType::None;
}

}  // namespace

void TitleUI::ResetLoginButton() {
  CancelCall(&TitleUI::EnableButton);  // it would unlock the buttons in the middle of a login
  EnableButton();
  if (StoredAccount::PlatformId().empty()) {
    ForgetPlayer();
    ShowControls(Controls::Choice);
  } else if (contractUI_->IsActive()) {
    ShowControls(Controls::Login);
  } else {
    ShowControls(Controls::None);
    resetButton_->SetActive(true);
    CallLater(kAutoLoginDelay, &TitleUI::GoLogin);
  }
}

void TitleUI::ShowControls(Controls controls) {
  platformSlot_->SetActive(controls == Controls::Choice);
  guestButton_->SetActive(controls == Controls::Choice);
  googleButton_->SetActive(controls == Controls::Choice);
  gameCenterButton_->SetActive(false);
  loginButton_->SetActive(controls == Controls::Login);
  resetButton_->SetActive(controls != Controls::None && !StoredAccount::PlatformId().empty());
  waitMark_->SetActive(controls == Controls::None);
}

bool TitleUI::BeginSignIn() {
  if (!bAgree1_ || !bAgree2_) {
    contractUI_->ShowUI();
    return false;
  }
  if (std::exchange(bDisableButton_, true)) return false;
  signedIn_.reset();
  storedKey_.reset();
  bFellBack_ = false;
  return true;
}

void TitleUI::OnLoginButton() {
  if (!BeginSignIn()) return;
  const PlatformType type = StoredAccount::Type();
  const std::string id = StoredAccount::PlatformId();
  if (id.empty()) return ResetLoginButton();

  DataMgr::Instance().platformId_g = id;
  if (IsGameService(type)) {
    SignInTo(type);
  } else if (type == PlatformType::Guest) {
    SendLogin(type, id);
  } else {
    EnableButton();
    ShowControls(Controls::Choice);
  }
}

void TitleUI::OnGoogleButton() {
  if (BeginSignIn()) SignInTo(PlatformType::Google);
}

void TitleUI::OnGameCenterButton() {
  if (!BeginSignIn()) return;
  if (std::exchange(bTryGameCenterLogin_, true)) {
    popupUI_->ShowNotice(LocalText(DataMgr::TEXT_ASK_RETRY_GAMECENTER_LOGIN), PopupState::TitleConfirmCancel);
    popupUI_->OnConfirmCallBack.Subscribe(this, &TitleUI::OnExitConfirm);
  }
  SignInTo(PlatformType::Apple);
  CallLater(kRetryDelay, &TitleUI::EnableButton);
}

void TitleUI::OnGuestButton() {
  if (!BeginSignIn()) return;
  popupUI_->ShowNotice(LocalText(DataMgr::TEXT_NOTICE_CONFIRM_GUEST_LOGIN), PopupState::TitleConfirmCancel);
  popupUI_->OnConfirmCallBack.Subscribe(this, &TitleUI::OnConfirmGusetLogin);
  popupUI_->OnCancelCallBack.Subscribe(this, &TitleUI::OnCancelGusetLogin);
}

void TitleUI::OnConfirmGusetLogin(int) {
  StoredAccount::SetType(PlatformType::Guest);
  const std::string& id = DataMgr::Instance().platformId_g = StoredAccount::PlatformId();
  if (id.size() < kShortestGuestId) {
    StartNewAccount();
  } else {
    SendLogin(PlatformType::Guest, id);
  }
}

void TitleUI::SignInTo(PlatformType platformType) {
  DeviceAccount::SignIn(*this, [this, platformType](const auto& user) { OnSignInResult(platformType, user); });
}

void TitleUI::OnSignInResult(PlatformType platformType, const std::optional<PlatformUser>& user) {
  if (!user) {
    // The player decides when to try again: by itself it would fail for ever, with no button in sight.
    EnableButton();
    ShowControls(StoredAccount::PlatformId().empty() ? Controls::Choice : Controls::Login);
    return;
  }
  // A platform may sign in another user than the one whose key is stored, as a device-account file restored from
  // another backup does. The stored key is the only way back to its account, so it stays until a server takes the
  // new one.
  const std::string stored = StoredAccount::PlatformId();
  const bool replacesKey = !stored.empty() && stored != user->id && StoredAccount::Type() == platformType;
  storedKey_ = replacesKey ? std::optional(stored) : std::nullopt;
  if (!replacesKey) StoredAccount::SetType(platformType);
  // With no key stored, none is lost, and the next start signs in by itself even if this login is not answered.
  if (stored.empty()) StoredAccount::SetPlatformId(user->id);
  signedIn_ = user;
  DataMgr::Instance().platformId_g = user->id;
  SendLogin(platformType, user->id);
}

void TitleUI::SendLogin(PlatformType platformType, const std::string& platformId) {
  const DataMgr& data = DataMgr::Instance();
  loginType_ = platformType;
  ShowControls(Controls::None);
  Request::WithoutToken(&Api::LoginApi)
      .Field("platformType", static_cast<int>(platformType))
      .Field("platformId", platformId)
      .Field("tokenFCM", FirebaseMgr::Instance().pushToken_)
      .Field("language", static_cast<int>(data.currentLanguage_g))
      .Field("appStore", static_cast<int>(data.systemInfo_g.StoreType))
      .Handling({kNoAccount, Reply::kSanctioned})
      .Send(this, &TitleUI::OnLogin);
}

void TitleUI::OnLogin(const Reply& reply) {
  DataMgr& data = DataMgr::Instance();
  if (reply.Result() == kNoAccount && storedKey_) {
    bFellBack_ = true;
    return SendLogin(loginType_, data.platformId_g = *std::exchange(storedKey_, std::nullopt));
  }
  if (reply.Result() == kNoAccount) {
    // Neither has an account here, and a new one is made with the platform's id.
    if (std::exchange(bFellBack_, false)) data.platformId_g = signedIn_->id;
    return StartNewAccount();
  }
  if (reply.Result() == Reply::kSanctioned) {
    const int seconds = reply.Int("sanctionTime");
    return Outcomes::NotifyAndQuit(Outcomes::SanctionText(seconds == 0 ? kEndlessSanction : seconds));
  }

  LoginProfile login(reply, data.myInfo_g);
  data.loginToken_g = login.authToken;
  data.userID_g = login.userId;
  data.csCode_g = login.csCode;
  data.serverId_g = login.serverId;
  data.myInfo_g = std::move(login.myInfo);
  bDayQuestReset_ = login.isNewDay;
  if (!std::exchange(bFellBack_, false)) return EnterAs(login.userId);
  // The player reads why before the lobby covers the box.
  popupUI_->ShowNotice(LocalText(kOtherDeviceAccountText), PopupState::TitleConfirm);
  popupUI_->OnConfirmCallBack.Subscribe(this, [this, userId = login.userId](int) { EnterAs(userId); });
  popupUI_->OnCancelCallBack.Subscribe(this, [this, userId = login.userId] { EnterAs(userId); });
}

void TitleUI::EnterAs(const std::string& userId) {
  const std::string& key = DataMgr::Instance().platformId_g;
  if (StoredAccount::PlatformId() != key) {
    StoredAccount::SetType(loginType_);
    StoredAccount::SetPlatformId(key);
  }
  if (signedIn_ && signedIn_->id == key) DeviceAccount::Remember(*signedIn_);
  signedIn_.reset();
  StoredAccount::SwitchTo(userId);
  SendGeneralList();
}

void TitleUI::StartNewAccount() {
  ForgetPlayer();
  ShowControls(Controls::None);
  waitMark_->SetActive(false);
  choiceNationUI_->ShowChoiceNationUI();
}

void TitleUI::SendJoin(const std::string& nickName, int nation, PlatformType platformType,
                       const std::string& platformId) {
  Log::Debug("Joining as {}, nation {}, platform type {}", nickName, nation, static_cast<int>(platformType));
  Request::WithoutToken(&Api::JoinApi)
      .Field("nickName", nickName)
      .Field("nation", nation)
      .Field("platformType", static_cast<int>(platformType))
      .Field("platformId", platformId)
      .Field("appStore", static_cast<int>(DataMgr::Instance().systemInfo_g.StoreType))
      .Handling({kNicknameTaken, kNicknameNotAllowed})
      .Send(this, &TitleUI::OnJoin);
}

void TitleUI::OnJoin(const Reply& reply) {
  if (!reply.Ok()) {
    const int why = reply.Result() == kNicknameTaken
                        ? DataMgr::TEXT_SAME_NICKNAME
                        : NicknameUI::RefusalText(DataMgr::Instance().myInfo_g.myNickName_);
    popupUI_->ShowNotice(LocalText(why), PopupState::TitleConfirm);
    choiceNationUI_->nickNameUI_->ShowUI();
    return;
  }
  // The server has taken it: it is the key to the new account.
  const std::string& id = DataMgr::Instance().platformId_g = reply.String("platformId");
  StoredAccount::SetPlatformId(id);
  SendLogin(StoredAccount::Type(PlatformType::Google), id);
}

void TitleUI::OnResetButton() {
  if (bDisableButton_) return;
  CancelCall(&TitleUI::GoLogin);
  ShowControls(Controls::Login);
  popupUI_->ShowNotice(LocalText(DataMgr::TEXT_CONFIRM_RESET_USER), PopupState::TitleConfirmCancel);
  popupUI_->OnConfirmCallBack.Subscribe(this, [this](int) { SendReset(); });
}

void TitleUI::SendReset() {
  // Every opponent learns the user id, so only the platform id proves whose account this is.
  Request::WithoutToken(&Api::initUserDataApi)
      .Field("userID", StoredAccount::UserId())
      .Field("platformId", StoredAccount::PlatformId())
      .Holding(bDisableButton_)
      .Send(this, &TitleUI::OnReset);
}

void TitleUI::OnReset(const Reply&) {
  StoredAccount::Erase();
  ResetLoginButton();
  contractUI_->ShowUI();
}

}  // namespace Vask
