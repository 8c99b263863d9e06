#include "title/account/DeviceAccount.h"

#include <cctype>
#include <random>

#include "engine/base/Log.h"
#include "engine/device/Storage.h"
#include "title/account/StoredAccount.h"

namespace Vask::DeviceAccount {
namespace {

constexpr std::string_view kUserName = "Device account";
constexpr size_t kIdLength = 32;

/// From the system's entropy: the game's own generators can be predicted.
std::string NewId() {
  std::random_device entropy;
  std::string id;
  while (id.size() < kIdLength) id += fmt::format("{:08x}", entropy());
  return id;
}

/// The id that the file holds, as the game wrote it. An editor may have added a line end or spaces, or the player may
/// have copied it in capitals.
std::optional<std::string> IdIn(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t start = text.find_first_not_of(kSpace);
  if (start == std::string_view::npos) return std::nullopt;
  text = text.substr(start, text.find_last_not_of(kSpace) + 1 - start);
  if (text.size() != kIdLength || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string id(text);
  for (char& digit : id) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  return id;
}

/// The id that signed in before, as the settings keep it for the key to an account: this server's, or else another
/// server's, since the id is one for all of them.
std::optional<std::string> StoredId() {
  for (const std::string& key : StoredAccount::SignInIds()) {
    if (std::optional<std::string> id = IdIn(key)) return id;
  }
  return std::nullopt;
}

std::optional<std::string> LoadOrCreateId() {
  Storage& storage = Storage::Instance();
  if (storage.Exists(kFileName)) {
    if (const std::optional<std::string> text = storage.Read(kFileName)) {
      if (std::optional<std::string> id = IdIn(*text)) return id;
      storage.SetAside(kFileName);
    } else if (storage.Exists(kFileName)) {
      return std::nullopt;  // it cannot be read just now, but may still hold the key to an account
    }
  }
  // A new id would replace the stored key, and with it the account.
  std::string id = StoredId().value_or(NewId());
  if (!storage.Write(kFileName, id)) return std::nullopt;
  return id;
}

std::optional<PlatformUser> Authenticate() {
  const std::optional<std::string> id = LoadOrCreateId();
  if (!id) {
    Log::Warning("*** Failed to authenticate with the file {}", kFileName);
    return std::nullopt;
  }
  Log::Info("Authenticated. Hello, {}", kUserName);
  return PlatformUser{*id, std::string(kUserName)};
}

}  // namespace

void SignIn(Component& owner, std::function<void(const std::optional<PlatformUser>&)> done) {
  owner.CallLater(0, [done = std::move(done)] { done(Authenticate()); });
}

}  // namespace Vask::DeviceAccount
