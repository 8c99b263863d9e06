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
  keysToTry_.clear();
  ownKey_ = StoredAccount::HasOwnKey() ? StoredAccount::PlatformId() : std::string();
  bOwnKeyUnknown_ = false;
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
    TryKeys({{type, id, KeySource::Stored, StoredAccount::HasType()}});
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
  // Without a key of its own, as after a reset, this server's earlier guest keys are tried before a new account is
  // made. The key of a device account that the player logged out of is not: they chose to sign in as another.
  if (id.size() < kShortestGuestId) return TryKeys({}, true);
  TryKeys({{PlatformType::Guest, id, KeySource::Stored}});
}

void TitleUI::SignInTo(PlatformType platformType) {
  DeviceAccount::SignIn(*this, [this, platformType](const auto& user) { OnSignInResult(platformType, user); });
}

void TitleUI::OnSignInResult(PlatformType platformType, const std::optional<PlatformUser>& user) {
  if (!user) {
    // The player decides when to try again: by itself it would fail for ever, with no button in sight.
    EnableButton();
    ShowControls(StoredAccount::PlatformId().empty() ? Controls::Choice : Controls::Login);
    popupUI_->ShowNotice(LocalText(kNoDeviceAccountText), PopupState::TitleConfirm);
    return;
  }
  if (!user->fromCopy) return LogInAs(platformType, *user);
  Tell(kUnreadableDeviceAccountText, [this, platformType, user = *user] { LogInAs(platformType, user); });
}

void TitleUI::LogInAs(PlatformType platformType, const PlatformUser& user) {
  // A platform may sign in another user than the one whose key is stored, as a device-account file restored from
  // another backup does. The stored key is the only way back to its account, so it stays until a server takes the
  // new one.
  const std::string stored = StoredAccount::PlatformId();
  const bool replacesKey = !stored.empty() && stored != user.id && StoredAccount::Type() == platformType;
  // With no key stored, none is lost, and the next start signs in by itself even if this login is not answered.
  if (stored.empty() || stored == user.id) StoredAccount::SetKey(platformType, user.id);
  signedIn_ = user;
  std::vector<LoginKey> keys{{platformType, user.id, KeySource::SignedIn}};
  if (replacesKey) keys.push_back({platformType, stored, KeySource::Stored});
  TryKeys(std::move(keys));
}

void TitleUI::TryKeys(std::vector<LoginKey> keys, bool earlierGuestsOnly) {
  for (StoredAccount::EarlierKey& earlier : StoredAccount::EarlierKeys()) {
    if (earlierGuestsOnly && earlier.typeKnown && earlier.type != PlatformType::Guest) continue;
    const bool tried = std::ranges::any_of(keys, [&](const LoginKey& key) { return key.id == earlier.platformId; });
    if (!tried) keys.push_back({earlier.type, std::move(earlier.platformId), KeySource::Earlier, earlier.typeKnown});
  }
  // A settings file read in part may keep a key and not its type: the server knows it under one of the two.
  for (auto key = keys.begin(); key != keys.end(); ++key) {
    if (key->typeKnown) continue;
    key->typeKnown = true;
    LoginKey other = *key;
    other.type = key->type == PlatformType::Guest ? PlatformType::Google : PlatformType::Guest;
    key = keys.insert(std::next(key), std::move(other));
  }
  if (keys.empty()) return StartNewAccount();
  keysToTry_.assign(std::next(keys.begin()), keys.end());
  SendLogin(keys.front());
}

void TitleUI::SendLogin(const LoginKey& key) {
  DataMgr& data = DataMgr::Instance();
  trying_ = key;
  data.platformId_g = key.id;
  ShowControls(Controls::None);
  Request::WithoutToken(&Api::LoginApi)
      .Field("platformType", static_cast<int>(key.type))
      .Field("platformId", key.id)
      .Field("tokenFCM", FirebaseMgr::Instance().pushToken_)
      .Field("language", static_cast<int>(data.currentLanguage_g))
      .Field("appStore", static_cast<int>(data.systemInfo_g.StoreType))
      .Handling({kNoAccount, Reply::kSanctioned})
      .Send(this, &TitleUI::OnLogin);
}

void TitleUI::OnLogin(const Reply& reply) {
  DataMgr& data = DataMgr::Instance();
  if (reply.Result() == kNoAccount) return OnNoAccount();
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
  const std::optional<int> notice = KeyNotice();
  if (!notice) return EnterAs(login.userId);
  // The player reads why before the lobby covers the box.
  Tell(*notice, [this, userId = login.userId] { EnterAs(userId); });
}

void TitleUI::OnNoAccount() {
  if (!ownKey_.empty() && trying_.id == ownKey_) bOwnKeyUnknown_ = true;
  if (!keysToTry_.empty()) {
    const LoginKey next = std::move(keysToTry_.front());
    keysToTry_.pop_front();
    return SendLogin(next);
  }
  // None has an account here, and a new one is made with the platform's id.
  DataMgr::Instance().platformId_g = signedIn_ ? signedIn_->id : StoredAccount::PlatformId();
  if (!bOwnKeyUnknown_) return StartNewAccount();
  Tell(kUnknownKeyText, [this] { StartNewAccount(); });
}

std::optional<int> TitleUI::KeyNotice() const {
  if (trying_.source == KeySource::Earlier) return ownKey_.empty() ? kKeyFromBeforeText : kEarlierKeyText;
  if (signedIn_ && signedIn_->id != trying_.id) return kOtherDeviceAccountText;
  if (!ownKey_.empty() && ownKey_ != trying_.id) return kKeptKeyText;
  return std::nullopt;
}

void TitleUI::Tell(int text, const std::function<void()>& then) {
  popupUI_->ShowNotice(LocalText(text), PopupState::TitleConfirm);
  popupUI_->OnConfirmCallBack.Subscribe(this, [then](int) { then(); });
  popupUI_->OnCancelCallBack.Subscribe(this, then);
}

void TitleUI::EnterAs(const std::string& userId) {
  const std::string& key = DataMgr::Instance().platformId_g;
  if (StoredAccount::PlatformId() != key) {
    StoredAccount::SetKey(trying_.type, key);
  } else if (StoredAccount::HasOwnKey() && StoredAccount::Type() != trying_.type) {
    StoredAccount::SetType(trying_.type);  // it had lost its type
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
  // The server has taken it: it is the key to the new account. One that it replaces is kept.
  const std::string id = ReadAccountText(reply, "platformId");
  StoredAccount::SetPlatformId(id);
  ownKey_ = id;
  keysToTry_.clear();
  SendLogin({StoredAccount::Type(PlatformType::Google), id, KeySource::Stored});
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
