#pragma once

#include <optional>

#include "core/Prelude.h"

namespace Vask {

class Turret;

/// Who asked for a merge. The rules are the same for all; what goes with them differs.
enum class Merger {
  Player,    ///< on either lane: it sounds, and a seventh star is celebrated
  Computer,  ///< in silence
  Peer       ///< in silence, and without what the peer's device draws for itself and reports afterwards
};

/// One unit dropped on another.
struct MergeOrder {
  Merger merger = Merger::Player;
  Turret* source = nullptr;
  Turret* target = nullptr;
  int unitActivateFrameIndex = 0;
  std::optional<int> deckIndex;  ///< the card that the target becomes; without one it is drawn when needed
};

/// Merges the two, or swaps or copies as the source's skill says, and refreshes the boards. False when nothing changed:
/// a unit is missing or silenced, or the two do not match.
bool Merge(const MergeOrder& order);

/// The stars are equal, and so are the generals unless the source's skill takes any.
bool CanDropOn(const Turret& source, const Turret& target);
/// The same general with the same stars.
bool AreTwins(const Turret& one, const Turret& other);
bool HasAllStars(const Turret& unit);

}  // namespace Vask
