#pragma once

#include "core/Prelude.h"
#include "core/tables/SkillRows.h"

// The skill objects that boards and enemies make. Each of these does nothing when the rows name no object of its kind
// or there is no unit to aim at.
namespace Vask {

class EnemyBase;
class Turret;

/// Sends the star changer of a unit's skill to a random unit of the other board.
void LaunchStarChanger(Turret& owner, bool bNetworkPlayer, Vec2 startPos);
/// Replays the peer's star changer, aimed at the local unit at that position of the board's list.
void ReplayStarChanger(int skillId, int skillObjectId, int unitIndex, Vec2 startPos);
/// Replays the peer's shield without its caster, from the first card of the second board's deck that casts shields.
void ReplayShieldOfDeck(Vec2 startPos, int targetBuildSlot);

/// Whether the skill has a meteor to drop.
bool HasMeteor(const SkillInfo& skillInfo);
/// Drops the meteor of a boss skill on the unit at that position of a board's list.
void LaunchMeteor(const SkillInfo& skillInfo, bool bNetworkPlayer, int unitIndex);

/// Leaves the trap of a marked enemy where it stands, unless it is unmarked or immune.
void DropDeathTrap(const EnemyBase& enemy);

}  // namespace Vask
