#pragma once

#include <array>
#include <vector>

// What the thrust and the whirling blades have in common.
namespace Vask {

class EnemyBase;
class Turret;

/// The edges of a board along which the road runs, in the order in which a corner unit fights at them.
enum class BoardEdge { Left, Right, Front };
inline constexpr std::array kBoardEdges{BoardEdge::Left, BoardEdge::Right, BoardEdge::Front};

/// Fills `found` with the enemies passing the unit at an edge, at most `halfWidth` before or behind it. A unit that
/// does not stand at that edge finds none.
void FindEnemiesAtEdge(const Turret& unit, BoardEdge edge, float halfWidth, std::vector<EnemyBase*>& found);

/// One blow, which takes a share of the enemy's remaining HP and is helped by the unit's neighbours and its deck's
/// couple. It draws twice: for a critical hit and for an instant kill.
void DealMeleeHit(Turret& unit, float share, EnemyBase& enemy);

}  // namespace Vask
