#include "title/account/AccountProgress.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "engine/base/Settings.h"
#include "engine/device/Storage.h"

namespace Vask::AccountProgress {
namespace {

using Engine::Settings;
using Engine::Storage;

/// The user id whose mission progress the progress file holds. An older game kept it under the bare `kUserIdKey`,
/// which is also the older key's user id: a login on another server overwrote it there.
constexpr std::string_view kProgressOwnerKey = "ProgressOwner";
constexpr std::string_view kUserIdKey = "UserID";
constexpr std::string_view kProgressFile = "/achieve.dat";

std::string ProgressOwner() {
  const Settings& settings = Settings::Instance();
  return settings.GetString(settings.Has(kProgressOwnerKey) ? kProgressOwnerKey : kUserIdKey);
}

/// Where an absent account's progress waits. The id is the server's text, so it is spelt in hexadecimal.
std::string ShelvedProgressFile(std::string_view userId) {
  std::string name = "/achieve-";
  for (const unsigned char byte : userId) name += fmt::format("{:02x}", byte);
  return name + ".dat";
}

/// A copy that is not written leaves the file where it is; one that is written may still leave it there too.
void MoveFile(std::string_view from, std::string_view to) {
  Storage& storage = Storage::Instance();
  const std::optional<std::string> bytes = storage.Read(from);
  if (bytes && storage.Write(to, *bytes)) storage.Remove(from);
}

/// Puts the last owner's progress away and brings back this account's, and only then makes this account the owner.
/// False when either file could not be moved: the owner's progress then stays where it is, under its owner, and this
/// account's is on its shelf.
bool TakeProgress(std::string_view userId) {
  Settings& settings = Settings::Instance();
  Storage& storage = Storage::Instance();
  const std::string owner = ProgressOwner();
  // Under its own key, for the bare user id of an older file may go below.
  if (!owner.empty()) settings.SetString(kProgressOwnerKey, owner);
  if (owner != userId && !owner.empty() && storage.Exists(kProgressFile)) {
    MoveFile(kProgressFile, ShelvedProgressFile(owner));
    // A file that is still there is still the owner's, even if a copy of it is on the shelf.
    if (storage.Exists(kProgressFile)) return false;
  }
  const std::string shelf = ShelvedProgressFile(userId);
  if (!storage.Exists(kProgressFile) && storage.Exists(shelf)) {
    MoveFile(shelf, kProgressFile);
    if (!storage.Exists(kProgressFile)) return false;
  }
  settings.SetString(kProgressOwnerKey, userId);
  return true;
}

}  // namespace

void Enter(std::string_view userId) {
  // In this order, an interruption at any point is made good by the next login.
  const bool owns = TakeProgress(userId);
  DataMgr::Instance().achieveFile_ = owns ? std::string(kProgressFile) : ShelvedProgressFile(userId);
}

void Erase(std::string_view userId) {
  Settings& settings = Settings::Instance();
  Storage& storage = Storage::Instance();
  // At the title, before this server has logged in, the progress file may still be another server's account's.
  const std::string owner = ProgressOwner();
  if (owner.empty() || owner == userId) {
    storage.Remove(kProgressFile);
    settings.Delete(kProgressOwnerKey);
  } else {
    // Under its own key: an older file keeps it under the bare user id, which may go with the older key.
    settings.SetString(kProgressOwnerKey, owner);
  }
  if (!userId.empty()) storage.Remove(ShelvedProgressFile(userId));
}

bool KeepsSetting(std::string_view key) { return key == kProgressOwnerKey; }

}  // namespace Vask::AccountProgress
