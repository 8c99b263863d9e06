#include "title/account/DeviceAccount.h"

#include <random>

#include "engine/base/Log.h"
#include "engine/device/Storage.h"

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

bool IsId(std::string_view text) {
  return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<std::string> LoadOrCreateId() {
  Storage& storage = Storage::Instance();
  if (storage.Exists(kFileName)) {
    // A file that cannot be read just now may still hold the key to an account, so it is left alone.
    std::optional<std::string> id = storage.Read(kFileName);
    if (!id || IsId(*id)) return id;
    storage.SetAside(kFileName);
  }
  std::string id = NewId();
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
