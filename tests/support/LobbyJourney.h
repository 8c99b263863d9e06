#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/DataMgr.h"
#include "core/net/Request.h"
#include "lobby/LobbyUI.h"
#include "support/Journey.h"

namespace Testing {

using Vask::Api;
struct AccountSeed;

/// A new account of nation 0 on the built-in server, at rest in the lobby: every tutorial counts as seen, the first
/// feeds are in and no screen is open.
class LobbyJourney : public Journey {
 public:
  /// Makes this device one that has shown all six tutorials.
  static void SkipTutorials();

 protected:
  using Operation = Vask::Request::Operation;
  using Fields = std::map<std::string, std::string>;

  void SetUp() override;
  /// In place of `SetUp`, for a test that needs an account with more than a new one has.
  void SetUpWith(const AccountSeed& seed);

  /// Ticks until the lobby is there, uncovered and without a request under way.
  void WaitForLobby();
  /// Ticks until every request has its reply, and once more.
  void Settle();
  /// Presses the back key until no screen is open.
  void CloseScreens();
  /// Taps a tab and waits for its page to come to rest.
  void OpenPage(Vask::LobbyPage page);
  /// Loads the lobby anew as a battle's result screen would, and runs its entry.
  void ReturnFromBattle(Vask::BattleNextType action = Vask::BattleNextType::None);
  /// Quits, starts the game again and logs in to the same account.
  void RestartAndLogIn();

  /// From now on the lobby gets this JSON for the operation, and the server does not hear of it.
  void Script(Operation operation, std::string reply);
  void Unscript(Operation operation);
  /// The forms that the lobby has sent there since `ForgetPosts`, scripted or not, oldest first.
  std::vector<Fields> Posts(Operation operation) const;
  /// Whether just these operations were sent since then, in this order; of all, or of those in `among`.
  testing::AssertionResult PostedInOrder(const std::vector<Operation>& operations,
                                         const std::vector<Operation>& among = {}) const;
  void ForgetPosts() { posts_.clear(); }
  /// Records and scripts the requests of the game as it runs now. The lobby's arrival does so by itself; a test that
  /// sends from the title calls it there.
  void ListenToQueue();

  /// While it holds them, requests queue up and none goes out.
  static void HoldRequests(bool hold);

  /// Of all the texts that are shown at that path.
  static std::vector<std::string> TextsOf(std::string_view path);
  /// The toast's text; empty when none is shown.
  static std::string Toast();
  /// Redraws the lobby in another language.
  void UseLanguage(Vask::LanguageType language);

  static Vask::LobbyUI& Lobby() { return *Vask::LobbyUI::Instance(); }
  static Vask::DataMgr& Data() { return Vask::DataMgr::Instance(); }
  static Vask::MyInfo& Me() { return Data().myInfo_g; }

 private:
  struct Post {
    std::string url;
    Fields fields;
  };

  void ComeToRest();

  std::map<std::string, std::string> scripts_;  ///< by path
  std::vector<Post> posts_;
};

}  // namespace Testing
