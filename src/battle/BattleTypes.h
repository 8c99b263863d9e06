#pragma once

#include <array>
#include <cstddef>

namespace Vask {

/// The side that an operation acts on: the local board or the second one.
enum class PlayerState { PlayMine, NetPlayer };

inline constexpr std::array<PlayerState, 2> kBothSides{PlayerState::PlayMine, PlayerState::NetPlayer};

constexpr PlayerState SideOf(bool bNetPlayer) { return bNetPlayer ? PlayerState::NetPlayer : PlayerState::PlayMine; }
constexpr bool IsNet(PlayerState side) { return side == PlayerState::NetPlayer; }
constexpr PlayerState Other(PlayerState side) { return SideOf(!IsNet(side)); }
/// The place of a side in an array that has an element for each.
constexpr size_t IndexOf(PlayerState side) { return static_cast<size_t>(side); }

enum class EnemyType { Normal, MiddleBoss, Boss };

/// The layout of the field: a board for each of two opponents, or two lanes that share the middle road.
enum class ModeType { PvpMode, Co_opMode };

/// An enemy's class, which picks its badge.
struct EnemyClass {
  enum : int { First = 1, Fast = 2, Last = 3 };
};

}  // namespace Vask
