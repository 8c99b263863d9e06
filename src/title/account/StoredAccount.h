#pragma once

#include <string>
#include <string_view>

namespace Vask {

/// What an account signs in with.
enum class PlatformType { Google, Apple, Kakao, Naver, Facebook, One, Guest };

/// A platform that has a sign-in of its own, to which a guest can link.
constexpr bool IsGameService(PlatformType type) { return type == PlatformType::Google || type == PlatformType::Apple; }

/// What the device remembers of the player's account between runs. The platform id is the account's only key, so it
/// is never logged.
namespace StoredAccount {

/// May be a value that the enumeration does not name.
PlatformType Type(PlatformType fallback = PlatformType::Guest);
void SetType(PlatformType type);

std::string PlatformId();
void SetPlatformId(std::string_view platformId);

/// The id of the account that last logged in.
std::string UserId();
/// After a login. The mission progress of the account before is put away, and this one's is brought back.
void SwitchTo(std::string_view userId);

/// Deletes every stored setting and the mission progress, for an account that the server has deleted.
void Erase();

}  // namespace StoredAccount
}  // namespace Vask
