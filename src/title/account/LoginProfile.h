#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/records/MyInfo.h"

namespace Vask {

class JsonObject;

/// Bytes. The servers make user ids of a dozen digits, and keys and tokens of some dozens of hexadecimal ones: a reply
/// with a longer one is no server's, and what it holds would be kept in the settings.
inline constexpr size_t kLongestAccountText = 256;

/// A user id, key or token of a reply. Throws `ReadError` when it is missing or longer than `kLongestAccountText`.
std::string ReadAccountText(const JsonObject& reply, std::string_view key);

/// All that a successful login tells about the account.
struct LoginProfile {
  /// Throws `ReadError`. What the reply does not carry is taken from `known`.
  LoginProfile(const JsonObject& reply, MyInfo known);

  std::string authToken;
  std::string userId;
  std::string csCode;
  int serverId;
  bool isNewDay;  ///< the daily missions start again
  MyInfo myInfo;
};

}  // namespace Vask
