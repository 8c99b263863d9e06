#pragma once

#include <map>
#include <string>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "engine/base/Settings.h"
#include "support/Journey.h"
#include "support/ScriptedServer.h"
#include "title/account/StoredAccount.h"

namespace Vask {

inline constexpr const char* kStatus = "server/status";
inline constexpr const char* kLogin = "account/login";
inline constexpr const char* kJoin = "account/join";
inline constexpr const char* kReset = "account/reset";
inline constexpr const char* kCards = "cards/list";
inline constexpr const char* kQuests = "missions/list";
inline constexpr const char* kServers = "match/servers";

/// The title against a scripted server, which lets the stored guest in until it is told otherwise.
class ScriptedTitle : public Testing::Journey {
 protected:
  /// The keys of a JSON object, with their values as JSON.
  using Keys = std::map<std::string, std::string>;

  static constexpr const char* kGuestKey = "key-of-the-guest";
  static constexpr const char* kToken = "token-of-the-login";

  void SetUp() override;

  /// Sound replies, with some keys changed.
  static std::string Status(Keys changes = {});
  static std::string Login(Keys changes = {});
  void AnswerSoundly();

  /// Enters the title anew, as a build for that store.
  void EnterTitle(std::optional<StoreType> store = {});
  /// Enters the title and goes through it, into a lobby that is left empty.
  void PassTitle();
  std::string AwaitBoxText();

  static DataMgr& Data() { return DataMgr::Instance(); }
  static Engine::Settings& Stored() { return Engine::Settings::Instance(); }
  /// As if the player had never signed in to this server: no key, nor an earlier one.
  static void ForgetAccount() {
    for (const char* name : {"PlatformType", "PlatformId", "UserID"}) {
      Stored().Delete(fmt::format("{}@{}", name, StoredAccount::Server()));
    }
  }

  Testing::ScriptedServer server_;
};

}  // namespace Vask
