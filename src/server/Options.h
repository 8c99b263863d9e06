#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/base/Calendar.h"
#include "server/base/SteadyTime.h"
#include "server/http/HttpLimits.h"
#include "server/match/BattleLimits.h"

namespace Server {

/// How many accounts one address may create: `burst` at once, and one more each `refill` after that.
struct JoinLimit {
  int burst = 20;
  std::chrono::seconds refill{180};
};

/// How the server is to be started.
struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path assets;
  std::string address = "127.0.0.1";
  /// For both ports, 0 takes any that is free.
  int port = 0;
  int battlePort = 0;
  Clock clock;
  /// The one that both servers' deadlines are held to.
  SteadyTime steadyTime = std::chrono::steady_clock::now;
  /// Makes the draws repeatable.
  std::optional<uint64_t> seed;
  BattleLimits battleLimits;
  HttpLimits http;
  JoinLimit joins;
};

}  // namespace Server
