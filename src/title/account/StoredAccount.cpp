#include "title/account/StoredAccount.h"

#include <fmt/format.h>

#include "engine/base/Settings.h"
#include "engine/device/Storage.h"

namespace Vask::StoredAccount {
namespace {

using Engine::Settings;
using Engine::Storage;

constexpr std::string_view kTypeKey = "PlatformType";
constexpr std::string_view kPlatformIdKey = "PlatformId";
constexpr std::string_view kUserIdKey = "UserID";
constexpr std::string_view kProgressFile = "/achieve.dat";

/// Where an absent account's progress waits. The id is the server's text, so it is spelt in hexadecimal.
std::string ShelvedProgressFile(std::string_view userId) {
  std::string name = "/achieve-";
  for (const unsigned char byte : userId) name += fmt::format("{:02x}", byte);
  return name + ".dat";
}

void MoveFile(std::string_view from, std::string_view to) {
  Storage& storage = Storage::Instance();
  if (!storage.Exists(from)) return;
  const std::optional<std::string> bytes = storage.Read(from);
  if (bytes && storage.Write(to, *bytes)) storage.Remove(from);
}

}  // namespace

PlatformType Type(PlatformType fallback) {
  return static_cast<PlatformType>(Settings::Instance().GetInt(kTypeKey, static_cast<int>(fallback)));
}

void SetType(PlatformType type) { Settings::Instance().SetInt(kTypeKey, static_cast<int>(type)); }

std::string PlatformId() { return Settings::Instance().GetString(kPlatformIdKey); }

void SetPlatformId(std::string_view platformId) { Settings::Instance().SetString(kPlatformIdKey, platformId); }

std::string UserId() { return Settings::Instance().GetString(kUserIdKey); }

void SwitchTo(std::string_view userId) {
  // In this order, an interruption at any point is made good by the next login.
  const std::string previous = UserId();
  if (!previous.empty() && previous != userId) MoveFile(kProgressFile, ShelvedProgressFile(previous));
  Settings::Instance().SetString(kUserIdKey, userId);
  MoveFile(ShelvedProgressFile(userId), kProgressFile);
}

void Erase() {
  Settings::Instance().DeleteAll();
  Storage::Instance().Remove(kProgressFile);
}

}  // namespace Vask::StoredAccount
