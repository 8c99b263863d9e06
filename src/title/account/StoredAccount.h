#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vask {

/// What an account signs in with.
enum class PlatformType { Google, Apple, Kakao, Naver, Facebook, One, Guest };

/// A platform that has a sign-in of its own, to which a guest can link.
constexpr bool IsGameService(PlatformType type) { return type == PlatformType::Google || type == PlatformType::Apple; }

/// What the device remembers of the player's accounts between runs. Each server (the built-in one, or another by its
/// address) has its own, so that an account made on one never replaces the key to another's: a server keeps only
/// the key's hash, and an account whose key is lost is lost. The platform id is that key, so it is never logged.
namespace StoredAccount {

/// The name under which the current server's account is kept.
std::string Server();

/// May be a value that the enumeration does not name.
PlatformType Type(PlatformType fallback = PlatformType::Guest);
/// Whether the settings keep the type of the key: a file read in part may keep a key and have lost its type, which
/// comes after it.
bool HasType();
void SetType(PlatformType type);

std::string PlatformId();
/// The key that it replaces, if another, is kept among this server's earlier keys; one that comes back from them
/// leaves them.
void SetPlatformId(std::string_view platformId);
/// The same, with the type of the new key.
void SetKey(PlatformType type, std::string_view platformId);
/// After a link, which moves the account to another key: the one before opens nothing any more, so it is not kept.
void MoveAccountTo(PlatformType type, std::string_view platformId);
/// Whether this server has a key of its own here, and not only an older game's, which waits for its server.
bool HasOwnKey();
/// The platform ids of a game service's sign-in that are kept for any server, this one's first. Such a sign-in is the
/// same on every server.
std::vector<std::string> SignInIds();

/// The id of the account on this server.
std::string UserId();
/// After a login with the stored key, which is then this server's. The game then counts this account's mission
/// progress (`AccountProgress`).
void SwitchTo(std::string_view userId);

/// A user id that the settings keep, with a key of this server's or an earlier one, and the name of the server whose it
/// is: empty for an older game's key that waits for its server.
struct KeptUserId {
  std::string server;
  std::string userId;
};
std::vector<KeptUserId> KeptUserIds();

/// A key that this folder held for the server before another took its place, kept so that its account can be reached
/// again.
struct EarlierKey {
  PlatformType type;
  std::string platformId;
  std::string userId;
  bool typeKnown = true;  ///< as `HasType`
};
/// This server's earlier keys, the latest first.
std::vector<EarlierKey> EarlierKeys();

/// The copy of the device account's secret, once a server has taken a key made from it; empty without one.
std::string DeviceSecret();
/// A copy that it replaces is kept beside, as an earlier key is.
void SetDeviceSecret(std::string_view secret);
/// The secrets whose copies another has replaced, the latest first.
std::vector<std::string> EarlierDeviceSecrets();

/// Whether a setting is one of the keys to the player's accounts, which a write keeps before anything else.
bool IsVital(std::string_view key);
/// Tells the settings which keys those are. Once, at the start.
void KeepKeysFirst();

/// Deletes every stored setting and the mission progress, for an account that the server has deleted. The keys to
/// other servers' accounts stay, and so do all the earlier keys and secrets, which are keys to other accounts.
void Erase();

}  // namespace StoredAccount
}  // namespace Vask
