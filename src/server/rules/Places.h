#pragma once

#include <cstdint>

#include "server/base/Database.h"

// Places in the rankings, from the counts that the schema keeps as results come in: each costs the same however many
// players are ranked.
namespace Server {

/// The rankings that the schema counts.
enum class Board { Front = 1, Fronts = 2, Duels = 3, CoopPairs = 4 };

/// Orders rows by the score, the best first, and of two equal scores the lower id first. The score is below 2^31 and
/// the id below 2^32.
constexpr int64_t OrderKey(int64_t score, int64_t id) { return (score << 32) | (int64_t{0xFFFF'FFFF} - id); }

/// One more than the rows of the board whose key is above `key`.
int PlaceOf(Database& db, Board kind, int64_t board, int64_t key);

}  // namespace Server
