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
  /// How long a new link may go without a whole message and still be taken for a game whose login is on its way: a
  /// game logs in as soon as it connects, and a login crosses the slowest network many times over in that time.
  std::chrono::milliseconds loginGrace = std::chrono::seconds(5);
  /// `LocalServer` lowers it, and the others below, to what the process's open files allow.
  size_t links = kCaps.links;
  size_t linksFromOneAddress = kCaps.linksPerOrigin;
  /// A player sits in one match; the second seat is for a game whose old link has not yet been seen to break.
  size_t seatsPerAccount = 2;
  size_t seatsFromOneAddress = kCaps.seatsPerOrigin;
  /// How many connections may wait, one from each address, for a place of a full server that no link gives at once:
  /// a quarter of the places, more than a crowd of many addresses leaves outside. Each waits a `patience` at most.
  size_t waitingLinks = kCaps.links / 4;

  /// What a link outside a match may write at once, and then each second: a search writes a login, a join and a quit,
  /// 54 bytes, so that a player may search and cancel dozens of times at once and once a second after that.
  size_t unseatedBytes = 4096;
  size_t unseatedBytesASecond = 64;
  /// For so long after a link of an address was cut for writing more than that, the address's new links may write
  /// only a search's worth at once, with room to spare, and are cut before the server acts on more.
  std::chrono::milliseconds floodMemory = std::chrono::minutes(1);
  size_t floodedBytes = 128;
  /// What a seated link may leave unread, in the server and in the system's send buffer: many times what a battle
  /// writes in the minute after which a duel is lost to a peer who sends nothing. Beyond it, those who write to the
  /// link are not read until it has read half, and it goes when that takes longer than the patience.
  size_t backlog = size_t{64} << 10;
  size_t sendBuffer = size_t{64} << 10;
};

}  // namespace Server
