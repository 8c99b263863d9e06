#include "title/account/StoredAccount.h"

#include "engine/base/Settings.h"
#include "engine/device/Storage.h"

namespace Vask::StoredAccount {
namespace {

using Engine::Settings;

constexpr std::string_view kTypeKey = "PlatformType";
constexpr std::string_view kPlatformIdKey = "PlatformId";
constexpr std::string_view kUserIdKey = "UserID";
constexpr std::string_view kProgressFile = "/achieve.dat";

}  // namespace

PlatformType Type(PlatformType fallback) {
  return static_cast<PlatformType>(Settings::Instance().GetInt(kTypeKey, static_cast<int>(fallback)));
}

void SetType(PlatformType type) { Settings::Instance().SetInt(kTypeKey, static_cast<int>(type)); }

std::string PlatformId() { return Settings::Instance().GetString(kPlatformIdKey); }

void SetPlatformId(std::string_view platformId) { Settings::Instance().SetString(kPlatformIdKey, platformId); }

std::string UserId() { return Settings::Instance().GetString(kUserIdKey); }

void SetUserId(std::string_view userId) { Settings::Instance().SetString(kUserIdKey, userId); }

void Erase() {
  Settings::Instance().DeleteAll();
  Engine::Storage::Instance().Remove(kProgressFile);
}

}  // namespace Vask::StoredAccount
