#pragma once

#include <chrono>
#include <cstddef>

#include "server/net/Caps.h"

namespace Server {

/// What the battle server puts up with from a link before it closes it. docs/server.md tells how they were chosen.
struct BattleLimits {
  /// Many times what the games on one machine, or behind one router, open at once.
  static constexpr Caps kCaps = FairCaps(512, 32);

  /// How long a link may take over its first message, and over any that it has begun.
  std::chrono::milliseconds patience = std::chrono::minutes(1);
  /// How long a link may go between two messages, its own or relayed to it: longer than a live match is ever quiet.
  std::chrono::milliseconds silence = std::chrono::minutes(15);
  /// `LocalServer` lowers it, and the others below, to what the process's open files allow.
  size_t links = kCaps.links;
  size_t linksFromOneAddress = kCaps.linksPerOrigin;
  /// A player sits in one match; the second seat is for a game whose old link has not yet been seen to break.
  size_t seatsPerAccount = 2;
  size_t seatsFromOneAddress = kCaps.seatsPerOrigin;
};

}  // namespace Server
