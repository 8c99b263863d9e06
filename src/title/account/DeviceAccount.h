#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace Vask {

/// Whom a platform's sign-in has signed in.
struct PlatformUser {
  std::string id;  ///< the key that the current server knows the user by
  std::string name;
  std::string secret;  ///< what the platform keeps on the device, from which the id is made; it goes to no server
  /// The file could not be read, and the settings' copy of the secret stood in for it.
  bool fromCopy = false;
};

/// Stands in for the platforms' sign-in services: its one user is a random secret, made on first use and kept in a
/// file that only the player can read. Each server gets a key of its own, a keyed hash of the secret and the server's
/// name, so that a server learns nothing that signs in on another.
namespace DeviceAccount {

inline constexpr std::string_view kFileName = "device-account";

/// Answers on a later tick, unless `owner` is destroyed first; with no user when the secret cannot be read or kept.
/// A file that is there but cannot be read, as a folder in its place or one the player may not read, is left as it
/// is: the settings' copy of the secret signs in, if there is one.
void SignIn(Component& owner, std::function<void(const std::optional<PlatformUser>&)> done);

/// After a server has taken the user's id: the settings keep the secret, so that a lost or damaged file is made good.
void Remember(const PlatformUser& user);

}  // namespace DeviceAccount
}  // namespace Vask
