#pragma once

#include <chrono>
#include <cstddef>

namespace Server {

/// What the battle server puts up with from a link before it closes it. docs/server.md tells how they were chosen.
struct BattleLimits {
  /// How long a link may take over its first message, and over any that it has begun.
  std::chrono::milliseconds patience = std::chrono::minutes(1);
  /// How long a link may go between two messages, its own or relayed to it: longer than a live match is ever quiet.
  std::chrono::milliseconds silence = std::chrono::minutes(15);
  /// `LocalServer` lowers it, and the others below, to what the process's open files allow.
  size_t links = 512;
  /// Many times what the games on one machine, or behind one router, open at once.
  size_t linksFromOneAddress = 32;
  /// A player sits in one match; the second seat is for a game whose old link has not yet been seen to break.
  size_t seatsPerAccount = 2;
  /// Half the links of an address, so that the other half can always make way for its newcomers.
  size_t seatsFromOneAddress = 16;
};

}  // namespace Server
