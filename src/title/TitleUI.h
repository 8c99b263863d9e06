#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/tables/GameTypes.h"
#include "title/account/DeviceAccount.h"
#include "title/account/StoredAccount.h"

namespace Vask {

class ChoiceNationUI;
class ContactUI;
class FadeControlUI;
class PopupControlUI;
class Reply;

/// The title screen. It asks for the server's status, signs the player in, logs in (by way of a new account if there is
/// none), loads what the lobby needs and hands over to it. Each request is sent from the reply to the one before.
class TitleUI : public Component {
 public:
  /// That the device-account file names another account than the key this folder keeps for the server.
  static constexpr int kOtherDeviceAccountText = 954;
  /// That this server knows no account of the key kept for it, which stays, before a new account is offered.
  static constexpr int kUnknownKeyText = 955;
  /// That the account of another key has taken the place of the one kept for this server, whose key stays.
  static constexpr int kKeptKeyText = 956;
  /// That the device-account file cannot be read, and the settings' copy of its secret signed in.
  static constexpr int kUnreadableDeviceAccountText = 957;
  /// That the device account cannot sign in: its file can be neither read nor written, and there is no copy.
  static constexpr int kNoDeviceAccountText = 958;
  /// That an earlier key to this server signed in, in place of the one last used here, and that both stay.
  static constexpr int kEarlierKeyText = 959;
  /// That an earlier key to this server signed in, where no key was in use here (as after a reset).
  static constexpr int kKeyFromBeforeText = 961;

  void Bind(Binder& layout) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void SendJoin(const std::string& nickName, int nation, PlatformType platformType, const std::string& platformId);

 private:
  /// Which of the sign-in controls are shown.
  enum class Controls { None, Choice, Login };
  /// Where a key that a login tries comes from.
  enum class KeySource { SignedIn, Stored, Earlier };
  struct LoginKey {
    PlatformType type;
    std::string id;
    KeySource source;
    /// Without it, the key is tried as each type that has accounts.
    bool typeKnown = true;
  };

  // Start-up and the terms: TitleUI.cpp
  void Init();
  void ShowServerLine();
  void OnServerButton(ServerType serverType);
  void SendMaintenance();
  void OnMaintenance(const Reply& reply);
  void ShowMaintenance(const std::string& message);
  void ShowForceUpdate();
  void OnConfirmForceUpdate(int result);
  void OnExitConfirm(int result);
  void OnExitCancel();
  void OnAgree1();
  void OnAgree2();
  void OnCloseContractUI();
  void SetAgreements(bool agree1, bool agree2);
  void EnableButton() { bDisableButton_ = false; }
  void FadeIn();
  void FadeOut();

  // Sign-in, login, join and reset: TitleUISignIn.cpp
  void ResetLoginButton();
  void ShowControls(Controls controls);
  /// True, with the buttons locked, when the terms are accepted and no other sign-in is under way.
  bool BeginSignIn();
  void GoLogin() { OnLoginButton(); }
  void OnLoginButton();
  void OnGoogleButton();
  void OnGameCenterButton();
  void OnGuestButton();
  void OnConfirmGusetLogin(int result);
  void OnCancelGusetLogin() { EnableButton(); }
  void SignInTo(PlatformType platformType);
  void OnSignInResult(PlatformType platformType, const std::optional<PlatformUser>& user);
  void LogInAs(PlatformType platformType, const PlatformUser& user);
  /// Logs in with the first of them, and if the server knows none of its account, with the next, and then with this
  /// server's earlier keys (only those of a guest, or of a type that is not known, if `earlierGuestsOnly`).
  void TryKeys(std::vector<LoginKey> keys, bool earlierGuestsOnly = false);
  void SendLogin(const LoginKey& key);
  void OnLogin(const Reply& reply);
  void OnNoAccount();
  /// What the player is told of the keys before the lobby, if anything.
  std::optional<int> KeyNotice() const;
  /// Shows a notice, and goes on however it is closed.
  void Tell(int text, const std::function<void()>& then);
  /// Keeps the key that the server has just taken, and goes on to the loads.
  void EnterAs(const std::string& userId);
  void StartNewAccount();
  void OnJoin(const Reply& reply);
  void OnResetButton();
  void SendReset();
  void OnReset(const Reply& reply);

  // The way into the lobby: TitleUILoads.cpp
  void SendGeneralList();
  void OnGeneralList(const Reply& reply);
  void SendAchieveList();
  void OnAchieveList(const Reply& reply);
  void SendPvpServerList();
  void OnPvpServerList(const Reply& reply);
  void OnGoLobby();
  void GoNextScene();

  Ref<PopupControlUI> popupUI_;
  Ref<ChoiceNationUI> choiceNationUI_;
  Ref<ContactUI> contractUI_;
  Ref<FadeControlUI> fadeControl_;
  Ref<Text> versionText_;
  Ref<Text> serverText_;
  Ref<Node> titleKor_;
  Ref<Node> titleEn_;
  Ref<Node> platformSlot_;
  Ref<Node> loginButton_;
  Ref<Node> guestButton_;
  Ref<Node> googleButton_;
  Ref<Node> gameCenterButton_;
  Ref<Node> resetButton_;
  Ref<Node> waitMark_;

  bool bDisableButton_ = true;
  bool bAgree1_ = true;
  bool bAgree2_ = true;
  bool bDayQuestReset_ = false;
  bool bTryGameCenterLogin_ = false;

  /// What the login under way was sent with.
  LoginKey trying_{.type = PlatformType::Guest, .id = {}, .source = KeySource::Stored};
  /// The keys that the login tries in turn when the server knows no account of the one before. The stored key, which
  /// a sign-in with another id does not replace until the server has taken that one, is among them.
  std::deque<LoginKey> keysToTry_;
  /// The platform's sign-in that the login under way is for, if it is one.
  std::optional<PlatformUser> signedIn_;
  /// This server's own key when the sign-in began; empty without one.
  std::string ownKey_;
  /// The server knows no account of `ownKey_`.
  bool bOwnKeyUnknown_ = false;
};

}  // namespace Vask
