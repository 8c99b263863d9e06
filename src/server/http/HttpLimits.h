#pragma once

#include <chrono>
#include <cstddef>

#include "server/net/Caps.h"

namespace Server {

/// What the HTTP front lets its clients hold. The defaults lie far above the game's own traffic: a game has one
/// request in flight at a time, and a few pictures. docs/server.md tells them.
struct HttpLimits {
  static constexpr std::chrono::milliseconds kRequestDeadline{10'000};
  static constexpr Caps kCaps = FairCaps(512);

  /// From the connection until the game takes its request.
  std::chrono::milliseconds requestDeadline = kRequestDeadline;
  /// `LocalServer` lowers it, and the next, to what the process's open files allow.
  size_t mostLinks = kCaps.links;
  /// At `mostLinks` the address that holds the most makes way.
  size_t mostLinksPerAddress = kCaps.linksPerOrigin;
  /// Newcomers that wait for their first bytes beside a full server, beyond `mostLinks`, one to an address; those whose
  /// bytes have come, or else the oldest, are judged to make room for more. `LocalServer` lowers it with the caps.
  size_t mostHeldAside = 32;
  /// The request line and the headers together.
  size_t mostHeaderBytes = 16 << 10;
};

}  // namespace Server
