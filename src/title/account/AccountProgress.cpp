#include "title/account/AccountProgress.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/device/Hashing.h"
#include "engine/device/Storage.h"
#include "title/account/StoredAccount.h"

namespace Vask::AccountProgress {
namespace {

namespace Log = Engine::Log;
using Engine::Settings;
using Engine::Storage;
using Kept = std::vector<StoredAccount::KeptUserId>;

/// An older game kept the progress of the account that logged in last here, and of the others on shelves
/// (`OlderShelf`). The game counts in it before any login, as the pilot's start without one does.
constexpr std::string_view kOlderFile = "/achieve.dat";
/// The user id whose progress `kOlderFile` holds, as an older game wrote it; one older still held it under the bare
/// user id of its key.
constexpr std::string_view kOlderOwnerKey = "ProgressOwner";
/// Set once the files of an older game are sorted. From then on the settings that the game writes itself tell nothing
/// of whose they were, and a file that is still under an older name is never given to anyone.
constexpr std::string_view kSortedKey = "ProgressFilesSorted";
/// Where a file whose owner is not known is kept: never read, overwritten or deleted by the game.
constexpr std::string_view kAsideName = "/achieve-unowned";
constexpr size_t kNameDigits = 32;

/// Where an older game put away an absent account's progress. The id is the server's text, so it is spelt in
/// hexadecimal.
std::string OlderShelf(std::string_view userId) {
  std::string name = "/achieve-";
  for (const unsigned char byte : userId) name += fmt::format("{:02x}", byte);
  return name + ".dat";
}

/// An older game's file and the user id whose it was; empty when no setting says.
struct OlderFile {
  std::string name;
  std::string owner;
};

/// The servers whose login the settings of an older game give this user id; the empty name for an older key that waits
/// for its server. Two servers, or a hostile one, may give the same user id, so only one holder names the owner.
std::vector<std::string> HoldersOf(const Kept& kept, std::string_view userId) {
  std::vector<std::string> holders;
  for (const StoredAccount::KeptUserId& account : kept) {
    // A key and an earlier one of the same server may name the same account.
    if (account.userId == userId && std::ranges::find(holders, account.server) == holders.end()) {
      holders.push_back(account.server);
    }
  }
  return holders;
}

/// The files that an older game left, which are still there.
std::vector<OlderFile> OlderFiles(const Kept& kept) {
  const Settings& settings = Settings::Instance();
  std::vector<OlderFile> files;
  const auto olderKey = std::ranges::find(kept, "", &StoredAccount::KeptUserId::server);
  if (settings.Has(kOlderOwnerKey)) {
    files.push_back({std::string(kOlderFile), settings.GetString(kOlderOwnerKey)});
  } else {
    files.push_back({std::string(kOlderFile), olderKey != kept.end() ? olderKey->userId : ""});
  }
  for (const StoredAccount::KeptUserId& account : kept) {
    const std::string shelf = OlderShelf(account.userId);
    if (!account.userId.empty() && std::ranges::find(files, shelf, &OlderFile::name) == files.end()) {
      files.push_back({shelf, account.userId});
    }
  }
  std::erase_if(files, [](const OlderFile& file) { return !Storage::Instance().Exists(file.name); });
  return files;
}

std::string FreeAsideName() {
  const Storage& storage = Storage::Instance();
  std::string name = fmt::format("{}.dat", kAsideName);
  for (int count = 2; storage.Exists(name); ++count) name = fmt::format("{}-{}.dat", kAsideName, count);
  return name;
}

/// Under a name of its own, for the player to see; given to nobody. False when it could not be moved (logged), and
/// then it stays where it is.
bool KeepAside(std::string_view file) {
  Storage& storage = Storage::Instance();
  const std::string aside = FreeAsideName();
  if (!storage.Rename(file, aside)) return false;
  Log::Warning("the mission progress in {} is of no account that this device knows, and is kept as {}", file, aside);
  storage.ReportKeptAside();
  return true;
}

/// In one rename, so that a crash leaves it under the one name or the other, and never over a file that is there.
bool MoveTo(std::string_view file, std::string_view target) {
  Storage& storage = Storage::Instance();
  if (storage.Exists(target)) return KeepAside(file);
  return storage.Rename(file, target);
}

/// A file without an owner, or with several servers that may be its owner's, is kept aside; one of an older key waits
/// for the login that shows its server. False when a file could not be moved.
bool SortOlderFiles(const Kept& kept) {
  bool sorted = true;
  for (const OlderFile& file : OlderFiles(kept)) {
    const std::vector<std::string> holders = HoldersOf(kept, file.owner);
    if (file.owner.empty() || holders.size() != 1) {
      sorted = KeepAside(file.name) && sorted;
    } else if (!holders.front().empty()) {
      sorted = MoveTo(file.name, FileOf(holders.front(), file.owner)) && sorted;
    }
  }
  return sorted;
}

/// The older game's owner of `kOlderFile` names nothing once the file is gone.
void ForgetOlderOwner() {
  if (!Storage::Instance().Exists(kOlderFile)) Settings::Instance().Delete(kOlderOwnerKey);
}

void SortOnce(const Kept& kept) {
  Settings& settings = Settings::Instance();
  if (settings.Has(kSortedKey)) return;
  // After a failure, tried again at the next login.
  if (!SortOlderFiles(kept)) return;
  ForgetOlderOwner();
  settings.SetInt(kSortedKey, 1);
}

/// The files of an older key that waited for its server go to the account of this server that it logged in to. One of
/// another user id is not that account's.
void ClaimOlderKeysFiles(const Kept& kept, std::string_view userId) {
  for (const OlderFile& file : OlderFiles(kept)) {
    if (HoldersOf(kept, file.owner) != std::vector<std::string>{""}) continue;
    if (file.owner == userId) {
      MoveTo(file.name, FileOf(StoredAccount::Server(), userId));
    } else {
      KeepAside(file.name);
    }
  }
  ForgetOlderOwner();
}

}  // namespace

std::string FileOf(std::string_view server, std::string_view userId) {
  // Keyed by the server's name, for a server chooses the user ids and so could choose one to match another's file.
  const std::string hash = Engine::Hashing::Instance().KeyedHash(server, userId);
  return fmt::format("/progress-{}.dat", hash.substr(0, kNameDigits));
}

void Enter(std::string_view userId, bool claimsOlderKey) {
  const Kept kept = StoredAccount::KeptUserIds();
  SortOnce(kept);
  if (claimsOlderKey) ClaimOlderKeysFiles(kept, userId);
  DataMgr::Instance().achieveFile_ = FileOf(StoredAccount::Server(), userId);
}

void Erase(std::string_view userId, bool erasesOlderKey) {
  const Kept kept = StoredAccount::KeptUserIds();
  SortOnce(kept);
  // The server has agreed to delete the account of the older key, which was then its.
  if (erasesOlderKey) ClaimOlderKeysFiles(kept, userId);
  if (!userId.empty()) Storage::Instance().Remove(FileOf(StoredAccount::Server(), userId));
}

bool KeepsSetting(std::string_view key) { return key == kSortedKey || key == kOlderOwnerKey; }

}  // namespace Vask::AccountProgress
