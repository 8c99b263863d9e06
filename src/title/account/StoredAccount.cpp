#include "title/account/StoredAccount.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "engine/base/Settings.h"
#include "title/account/AccountProgress.h"

namespace Vask::StoredAccount {
namespace {

using Engine::Settings;

constexpr std::string_view kTypeKey = "PlatformType";
constexpr std::string_view kPlatformIdKey = "PlatformId";
constexpr std::string_view kUserIdKey = "UserID";
/// The secret of the device account that a server has taken a key of, from which a lost device-account file is made
/// good. It is one for all servers.
constexpr std::string_view kDeviceSecretKey = "DeviceAccount";
constexpr std::string_view kBuiltInServer = "built-in";
constexpr char kServerMark = '@';

/// "PlatformId@built-in", "PlatformId@http://192.168.1.20:7350/".
std::string OwnKey(std::string_view key) { return fmt::format("{}{}{}", key, kServerMark, Server()); }

bool IsOwnKeyOfAnotherServer(std::string_view key) {
  const size_t mark = key.find(kServerMark);
  if (mark == std::string_view::npos) return false;
  const std::string_view name = key.substr(0, mark);
  const bool isAccount = name == kTypeKey || name == kPlatformIdKey || name == kUserIdKey;
  return isAccount && key.substr(mark + 1) != Server();
}

/// A settings file of an older game keeps one key under the bare names, that of whichever server it was made on. Until
/// a server logs it in, and so shows that it is its own, it serves each server that has no key of its own here.
bool UsesOlderKey() {
  const Settings& settings = Settings::Instance();
  return settings.Has(kPlatformIdKey) && !settings.Has(OwnKey(kPlatformIdKey));
}

std::string ReadKey(std::string_view key) {
  const Settings& settings = Settings::Instance();
  std::string own = OwnKey(key);
  return settings.Has(own) || !UsesOlderKey() ? own : std::string(key);
}

/// Before this server has a key of its own, which is the moment it gets one: it keeps the type that it has used.
void KeepOlderType() {
  Settings& settings = Settings::Instance();
  if (UsesOlderKey() && settings.Has(kTypeKey) && !settings.Has(OwnKey(kTypeKey))) {
    settings.SetInt(OwnKey(kTypeKey), settings.GetInt(kTypeKey));
  }
}

/// Whether the login was with an older key, which then shows which server it is of.
bool ClaimsOlderKey() {
  return UsesOlderKey() && Settings::Instance().GetString(kPlatformIdKey) == DataMgr::Instance().platformId_g;
}

void ClaimOlderKey() {
  Settings& settings = Settings::Instance();
  if (!ClaimsOlderKey()) return;
  // Written before the bare names are deleted, so that an interruption loses nothing.
  SetPlatformId(settings.GetString(kPlatformIdKey));
  settings.Delete(kPlatformIdKey);
  settings.Delete(kTypeKey);
}

}  // namespace

std::string Server() {
  const DataMgr& data = DataMgr::Instance();
  if (data.bBuiltInServer_) return std::string(kBuiltInServer);
  if (!data.serverOverride_.empty()) return data.serverOverride_;
  return data.dns_g.at(static_cast<size_t>(data.systemInfo_g.ServerType));
}

PlatformType Type(PlatformType fallback) {
  return static_cast<PlatformType>(Settings::Instance().GetInt(ReadKey(kTypeKey), static_cast<int>(fallback)));
}

void SetType(PlatformType type) { Settings::Instance().SetInt(OwnKey(kTypeKey), static_cast<int>(type)); }

std::string PlatformId() { return Settings::Instance().GetString(ReadKey(kPlatformIdKey)); }

void SetPlatformId(std::string_view platformId) {
  KeepOlderType();
  Settings::Instance().SetString(OwnKey(kPlatformIdKey), platformId);
}

std::vector<std::string> SignInIds() {
  const Settings& settings = Settings::Instance();
  std::vector<std::string> ids;
  const auto add = [&](std::string_view typeKey, std::string_view idKey) {
    const auto type = static_cast<PlatformType>(settings.GetInt(typeKey, static_cast<int>(PlatformType::Guest)));
    if (IsGameService(type) && !settings.GetString(idKey).empty()) ids.push_back(settings.GetString(idKey));
  };
  add(ReadKey(kTypeKey), ReadKey(kPlatformIdKey));
  add(kTypeKey, kPlatformIdKey);  // an older key that waits for another server
  for (const std::string& key : settings.Keys()) {
    const size_t mark = key.find(kServerMark);
    if (mark != std::string::npos && key.substr(0, mark) == kPlatformIdKey) {
      add(fmt::format("{}{}", kTypeKey, key.substr(mark)), key);
    }
  }
  return ids;
}

std::string UserId() { return Settings::Instance().GetString(ReadKey(kUserIdKey)); }

void SwitchTo(std::string_view userId) {
  Settings& settings = Settings::Instance();
  AccountProgress::Enter(userId, ClaimsOlderKey());
  ClaimOlderKey();
  settings.SetString(OwnKey(kUserIdKey), userId);
  // The bare user id serves an older key that waits for its server; with none, it has no more use.
  if (!settings.Has(kPlatformIdKey)) settings.Delete(kUserIdKey);
}

std::vector<KeptUserId> KeptUserIds() {
  const Settings& settings = Settings::Instance();
  std::vector<KeptUserId> kept;
  if (settings.Has(kPlatformIdKey) && settings.Has(kUserIdKey)) kept.push_back({"", settings.GetString(kUserIdKey)});
  for (const std::string& key : settings.Keys()) {
    const size_t mark = key.find(kServerMark);
    if (mark != std::string::npos && key.substr(0, mark) == kUserIdKey) {
      kept.push_back({key.substr(mark + 1), settings.GetString(key)});
    }
  }
  return kept;
}

std::string DeviceSecret() { return Settings::Instance().GetString(kDeviceSecretKey); }

void SetDeviceSecret(std::string_view secret) {
  if (DeviceSecret() != secret) Settings::Instance().SetString(kDeviceSecretKey, secret);
}

void Erase() {
  Settings& settings = Settings::Instance();
  AccountProgress::Erase(UserId(), UsesOlderKey());
  // When this server has a key of its own, an older one is another server's.
  const bool olderKeyIsAnothers = !UsesOlderKey();
  const bool olderKeyWaits = olderKeyIsAnothers && settings.Has(kPlatformIdKey);
  settings.DeleteAllBut([&](std::string_view key) {
    if (AccountProgress::KeepsSetting(key)) return true;
    if (key == kDeviceSecretKey) return true;  // the device's, as its file is
    if (key == kPlatformIdKey || key == kTypeKey) return olderKeyIsAnothers;
    if (key == kUserIdKey) return olderKeyWaits;
    return IsOwnKeyOfAnotherServer(key);
  });
}

}  // namespace Vask::StoredAccount
