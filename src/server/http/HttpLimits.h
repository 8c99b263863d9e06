#pragma once

#include <chrono>
#include <cstddef>

namespace Server {

/// What the HTTP front lets its clients hold. The defaults lie far above the game's own traffic: a game has one
/// request in flight at a time, and a few pictures.
struct HttpLimits {
  static constexpr std::chrono::milliseconds kRequestDeadline{10'000};

  /// From the connection to the last byte of its request.
  std::chrono::milliseconds requestDeadline = kRequestDeadline;
  /// `LocalServer` lowers it, and the next, to what the process's open files allow.
  size_t mostLinks = 512;
  /// Leaves a quarter to the others, and at `mostLinks` the address that holds the most makes way.
  size_t mostLinksPerAddress = 384;
  /// The request line and the headers together.
  size_t mostHeaderBytes = 16 << 10;
};

}  // namespace Server
