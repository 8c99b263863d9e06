#include "title/account/DeviceAccount.h"

#include <random>

#include "engine/base/Log.h"
#include "engine/device/Hashing.h"
#include "engine/device/Storage.h"
#include "title/account/DeviceAccountFile.h"
#include "title/account/StoredAccount.h"

namespace Vask::DeviceAccount {
namespace {

constexpr std::string_view kUserName = "Device account";

/// From the system's entropy: the game's own generators can be predicted.
std::string NewSecret() {
  std::random_device entropy;
  std::string secret;
  while (secret.size() < DeviceAccountFile::kIdLength) secret += fmt::format("{:08x}", entropy());
  return secret;
}

/// The secret that signed in before, as the settings keep it: the copy, or else the key of an older game, which sent
/// the secret itself to every server. A key made from the secret cannot give it back.
std::optional<std::string> StoredSecret() {
  if (std::optional<std::string> copy = DeviceAccountFile::ReadId(StoredAccount::DeviceSecret())) return copy;
  for (const std::string& key : StoredAccount::SignInIds()) {
    if (std::optional<std::string> secret = DeviceAccountFile::ReadId(key)) return secret;
  }
  return std::nullopt;
}

struct LoadedSecret {
  std::string secret;
  bool fromCopy = false;
};

std::optional<LoadedSecret> LoadOrCreateSecret() {
  Storage& storage = Storage::Instance();
  if (storage.Exists(kFileName)) {
    if (const std::optional<std::string> text = storage.Read(kFileName)) {
      if (std::optional<std::string> secret = DeviceAccountFile::ReadId(*text)) return LoadedSecret{*secret};
      storage.SetAside(kFileName);
    } else if (storage.Exists(kFileName)) {
      // It cannot be read just now, but may still hold the key to an account: nothing is written over it.
      if (std::optional<std::string> copy = StoredSecret()) return LoadedSecret{*copy, true};
      return std::nullopt;
    }
  }
  // A new secret would make new keys, and an account of the old ones would be reached from this folder alone.
  std::string secret = StoredSecret().value_or(NewSecret());
  if (!storage.Write(kFileName, DeviceAccountFile::TextOf(secret))) return std::nullopt;
  return LoadedSecret{secret};
}

/// An account that an older game made has the secret itself for its key, which that server keeps while the settings
/// keep it; every other server gets a key that tells it nothing of the secret or of the other servers' keys.
std::string KeyFor(const std::string& secret) {
  if (StoredAccount::PlatformId() == secret) return secret;
  return Engine::Hashing::Instance().KeyedHash(secret, StoredAccount::Server());
}

std::optional<PlatformUser> Authenticate() {
  const std::optional<LoadedSecret> loaded = LoadOrCreateSecret();
  if (!loaded) {
    Log::Warning("*** Failed to authenticate with the file {}", kFileName);
    return std::nullopt;
  }
  if (loaded->fromCopy) Log::Warning("The file {} cannot be read; its copy in the settings signs in", kFileName);
  Log::Info("Authenticated. Hello, {}", kUserName);
  return PlatformUser{.id = KeyFor(loaded->secret),
                      .name = std::string(kUserName),
                      .secret = loaded->secret,
                      .fromCopy = loaded->fromCopy};
}

}  // namespace

void SignIn(Component& owner, std::function<void(const std::optional<PlatformUser>&)> done) {
  owner.CallLater(0, [done = std::move(done)] { done(Authenticate()); });
}

void Remember(const PlatformUser& user) { StoredAccount::SetDeviceSecret(user.secret); }

}  // namespace Vask::DeviceAccount
