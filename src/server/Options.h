#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/base/Calendar.h"
#include "server/match/BattleLimits.h"

namespace Server {

/// What the HTTP front lets its clients hold. The defaults lie far above the game's own traffic: a game has one
/// request in flight at a time, and a few pictures.
struct HttpLimits {
  /// From the connection to the last byte of its request.
  std::chrono::milliseconds requestDeadline{10'000};
  /// `LocalServer` lets the process open files for these and the battle server's links.
  size_t mostLinks = 512;
  /// Leaves a quarter to the others, and at `mostLinks` the oldest idle connection gives way, most likely one of the
  /// crowd's.
  size_t mostLinksPerAddress = 384;
  /// The request line and the headers together.
  size_t mostHeaderBytes = 16 << 10;
};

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
  /// Makes the draws repeatable.
  std::optional<uint64_t> seed;
  BattleLimits battleLimits;
  HttpLimits http;
  JoinLimit joins;
};

}  // namespace Server
