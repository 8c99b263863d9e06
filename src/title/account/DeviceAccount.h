#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace Vask {

/// Whom a platform's sign-in has signed in.
struct PlatformUser {
  std::string id;
  std::string name;
};

/// Stands in for the platforms' sign-in services: its one user is a random id, made on first use and kept in a file
/// that only the player can read.
namespace DeviceAccount {

inline constexpr std::string_view kFileName = "device-account";

/// Answers on a later tick, unless `owner` is destroyed first; with no user when the id cannot be read or kept.
void SignIn(Component& owner, std::function<void(const std::optional<PlatformUser>&)> done);

}  // namespace DeviceAccount
}  // namespace Vask
