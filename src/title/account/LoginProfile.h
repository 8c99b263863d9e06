#pragma once

#include <string>

#include "core/records/MyInfo.h"

namespace Vask {

class JsonObject;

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
