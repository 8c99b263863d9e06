#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Server {

/// How many links a server holds, and how they are shared among the origins of its clients (see `OriginOf`).
struct Caps {
  size_t links = 0;
  size_t linksPerOrigin = 0;
  /// Of an origin's links, how many may sit in matches at once. Only the battle server seats any.
  size_t seatsPerOrigin = 0;
};

/// No cap asked for.
inline constexpr size_t kUncapped = std::numeric_limits<size_t>::max();

/// The caps of a server of `links` places, where an origin would like `perOrigin` of them and `seatsPerOrigin`
/// seats at most. An origin gets three quarters of the places at most, so that a quarter is always left to the
/// others, and seats for half of its own, so that the other half can always make way for its newcomers. A share of
/// a few places is one at least; a cap asked for below that stays, and the servers refuse it.
constexpr Caps FairCaps(size_t links, size_t perOrigin = kUncapped, size_t seatsPerOrigin = kUncapped) {
  // Three quarters, rounded down, without overflowing however many places are asked for.
  const size_t threeQuarters = links / 4 * 3 + links % 4 * 3 / 4;
  const size_t origin = std::min(perOrigin, std::max<size_t>(1, threeQuarters));
  return {.links = links,
          .linksPerOrigin = origin,
          .seatsPerOrigin = std::min(seatsPerOrigin, std::max<size_t>(1, origin / 2))};
}

}  // namespace Server
