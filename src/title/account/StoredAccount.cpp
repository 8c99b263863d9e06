#include "title/account/StoredAccount.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/tables/TextLists.h"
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
/// Numbers an earlier key, or an earlier copy of the secret, which another has replaced.
constexpr char kEarlierMark = '#';

/// "PlatformId@built-in", "PlatformId@http://192.168.1.20:7350/".
std::string OwnKey(std::string_view key) { return fmt::format("{}{}{}", key, kServerMark, Server()); }

/// "PlatformId#2@built-in".
std::string EarlierName(std::string_view key, int number) {
  return fmt::format("{}{}{}{}{}", key, kEarlierMark, number, kServerMark, Server());
}

/// "DeviceAccount#2".
std::string EarlierSecretKey(int number) { return fmt::format("{}{}{}", kDeviceSecretKey, kEarlierMark, number); }

/// A setting's name taken apart: "PlatformId#2@built-in" is the built-in server's second earlier platform id.
struct KeyName {
  std::string_view name;
  std::optional<int> earlier;
  std::optional<std::string_view> server;
};

KeyName ParseKeyName(std::string_view key) {
  KeyName parts;
  if (const size_t mark = key.find(kServerMark); mark != std::string_view::npos) {
    parts.server = key.substr(mark + 1);
    key = key.substr(0, mark);
  }
  if (const size_t mark = key.find(kEarlierMark); mark != std::string_view::npos) {
    parts.earlier = ParseNumber<int>(key.substr(mark + 1));
    // A name with a mark but no number is no key of the account's.
    if (parts.earlier) key = key.substr(0, mark);
  }
  parts.name = key;
  return parts;
}

bool IsAccountName(std::string_view name) { return name == kTypeKey || name == kPlatformIdKey || name == kUserIdKey; }

bool IsOwnKeyOfAnotherServer(std::string_view key) {
  const KeyName parts = ParseKeyName(key);
  return IsAccountName(parts.name) && !parts.earlier && parts.server && *parts.server != Server();
}

bool IsEarlier(std::string_view key) {
  const KeyName parts = ParseKeyName(key);
  return parts.earlier && (IsAccountName(parts.name) || parts.name == kDeviceSecretKey);
}

/// The numbers of the earlier values of `name` (this server's, if `ofServer`), the latest first.
std::vector<int> EarlierNumbers(std::string_view name, bool ofServer) {
  std::vector<int> numbers;
  const std::string server = Server();
  for (const std::string& key : Settings::Instance().Keys()) {
    const KeyName parts = ParseKeyName(key);
    if (parts.name != name || !parts.earlier || parts.server.has_value() != ofServer) continue;
    if (!ofServer || *parts.server == server) numbers.push_back(*parts.earlier);
  }
  std::ranges::sort(numbers, std::greater<>());
  return numbers;
}

/// Written before the key that replaces it, so that an interruption loses nothing.
void KeepEarlierKey(PlatformType type, std::string_view platformId, std::string_view userId) {
  Settings& settings = Settings::Instance();
  const std::vector<int> numbers = EarlierNumbers(kPlatformIdKey, true);
  for (const int number : numbers) {
    if (settings.GetString(EarlierName(kPlatformIdKey, number)) == platformId) return;
  }
  const int number = numbers.empty() ? 1 : numbers.front() + 1;
  settings.SetInt(EarlierName(kTypeKey, number), static_cast<int>(type));
  if (!userId.empty()) settings.SetString(EarlierName(kUserIdKey, number), userId);
  settings.SetString(EarlierName(kPlatformIdKey, number), platformId);
}

void DeleteEarlierKey(int number) {
  Settings& settings = Settings::Instance();
  for (const std::string_view key : {kTypeKey, kPlatformIdKey, kUserIdKey}) settings.Delete(EarlierName(key, number));
}

/// The user id of an earlier key that has come back, which leaves the earlier ones.
std::optional<std::string> TakeBackEarlierKey(std::string_view platformId) {
  Settings& settings = Settings::Instance();
  for (const int number : EarlierNumbers(kPlatformIdKey, true)) {
    if (settings.GetString(EarlierName(kPlatformIdKey, number)) != platformId) continue;
    std::string userId = settings.GetString(EarlierName(kUserIdKey, number));
    DeleteEarlierKey(number);
    return userId;
  }
  return std::nullopt;
}

void KeepEarlierSecret(std::string_view secret) {
  Settings& settings = Settings::Instance();
  const std::vector<int> numbers = EarlierNumbers(kDeviceSecretKey, false);
  for (const int number : numbers) {
    if (settings.GetString(EarlierSecretKey(number)) == secret) return;
  }
  settings.SetString(EarlierSecretKey(numbers.empty() ? 1 : numbers.front() + 1), secret);
}

void ForgetEarlierSecret(std::string_view secret) {
  Settings& settings = Settings::Instance();
  for (const int number : EarlierNumbers(kDeviceSecretKey, false)) {
    if (settings.GetString(EarlierSecretKey(number)) == secret) settings.Delete(EarlierSecretKey(number));
  }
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

bool HasType() { return Settings::Instance().Has(ReadKey(kTypeKey)); }

void SetType(PlatformType type) { Settings::Instance().SetInt(OwnKey(kTypeKey), static_cast<int>(type)); }

std::string PlatformId() { return Settings::Instance().GetString(ReadKey(kPlatformIdKey)); }

void SetPlatformId(std::string_view platformId) { SetKey(Type(), platformId); }

void SetKey(PlatformType type, std::string_view platformId) {
  Settings& settings = Settings::Instance();
  const std::string own = settings.GetString(OwnKey(kPlatformIdKey));
  if (own == platformId) {
    if (Type() != type) SetType(type);
    return;
  }
  KeepOlderType();
  if (!own.empty()) {
    KeepEarlierKey(Type(), own, settings.GetString(OwnKey(kUserIdKey)));
    // It is the key before's, which is kept with it: left here, it would be taken for the new key's until a login
    // says otherwise, and kept with it in turn should that key be replaced first.
    settings.Delete(OwnKey(kUserIdKey));
  }
  SetType(type);
  settings.SetString(OwnKey(kPlatformIdKey), platformId);
  // The user id goes with its key, until the next login says it again.
  const std::optional<std::string> userId = TakeBackEarlierKey(platformId);
  if (userId && !userId->empty()) settings.SetString(OwnKey(kUserIdKey), *userId);
}

void MoveAccountTo(PlatformType type, std::string_view platformId) {
  KeepOlderType();
  SetType(type);
  Settings::Instance().SetString(OwnKey(kPlatformIdKey), platformId);
}

bool HasOwnKey() { return !Settings::Instance().GetString(OwnKey(kPlatformIdKey)).empty(); }

std::vector<EarlierKey> EarlierKeys() {
  const Settings& settings = Settings::Instance();
  std::vector<EarlierKey> keys;
  for (const int number : EarlierNumbers(kPlatformIdKey, true)) {
    const int type = settings.GetInt(EarlierName(kTypeKey, number), static_cast<int>(PlatformType::Guest));
    keys.push_back({.type = static_cast<PlatformType>(type),
                    .platformId = settings.GetString(EarlierName(kPlatformIdKey, number)),
                    .userId = settings.GetString(EarlierName(kUserIdKey, number)),
                    .typeKnown = settings.Has(EarlierName(kTypeKey, number))});
  }
  std::erase_if(keys, [](const EarlierKey& key) { return key.platformId.empty(); });
  return keys;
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
  // An earlier key's too: a key that replaces another does not take its user id.
  for (const std::string& key : settings.Keys()) {
    const KeyName parts = ParseKeyName(key);
    if (parts.name == kUserIdKey && parts.server) kept.push_back({std::string(*parts.server), settings.GetString(key)});
  }
  return kept;
}

std::string DeviceSecret() { return Settings::Instance().GetString(kDeviceSecretKey); }

void SetDeviceSecret(std::string_view secret) {
  const std::string copy = DeviceSecret();
  if (copy == secret) return;
  // Each key that was made from the earlier secret still needs it.
  if (!copy.empty()) KeepEarlierSecret(copy);
  Settings::Instance().SetString(kDeviceSecretKey, secret);
  ForgetEarlierSecret(secret);
}

std::vector<std::string> EarlierDeviceSecrets() {
  std::vector<std::string> secrets;
  for (const int number : EarlierNumbers(kDeviceSecretKey, false)) {
    secrets.push_back(Settings::Instance().GetString(EarlierSecretKey(number)));
  }
  return secrets;
}

bool IsVital(std::string_view key) {
  const std::string_view name = ParseKeyName(key).name;
  return IsAccountName(name) || name == kDeviceSecretKey || AccountProgress::KeepsSetting(key);
}

void KeepKeysFirst() { Settings::Instance().SetVital(IsVital); }

void Erase() {
  Settings& settings = Settings::Instance();
  const std::string erased = UserId();
  AccountProgress::Erase(erased, UsesOlderKey());
  // When this server has a key of its own, an older one is another server's.
  const bool olderKeyIsAnothers = !UsesOlderKey();
  const bool olderKeyWaits = olderKeyIsAnothers && settings.Has(kPlatformIdKey);
  settings.DeleteAllBut([&](std::string_view key) {
    if (AccountProgress::KeepsSetting(key)) return true;
    if (key == kDeviceSecretKey) return true;  // the device's, as its file is
    if (key == kPlatformIdKey || key == kTypeKey) return olderKeyIsAnothers;
    if (key == kUserIdKey) return olderKeyWaits;
    // The keys to other accounts. One that names the same user id may be another server's at this address, which
    // chose that id: the server has deleted only the account of the key it was sent.
    if (IsEarlier(key)) return true;
    return IsOwnKeyOfAnotherServer(key);
  });
}

}  // namespace Vask::StoredAccount
