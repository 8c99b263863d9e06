#pragma once

#include "core/Prelude.h"
#include "core/tables/SkillRows.h"

// Which component serves a skill row. None of these binds it: the caller goes on with `SetSkill` or `SetTargeting`.
namespace Vask {

class SkillBase;
class TargetingBase;

/// The skill of a unit: the one of that class that its node has already, or a new one. The dummy serves a missing row
/// and a type that no unit can have.
SkillBase& AttachUnitSkill(Node& unit, const SkillInfo* skillInfo);

/// The target strategy of a unit, reused in the same way. Without a row it aims at the most advanced enemy.
TargetingBase& AttachTargeting(Node& unit, const SkillInfo* skillInfo);

/// A new skill on the boss's node; null for a missing row and for one that is no boss skill.
SkillBase* AttachBossSkill(Node& boss, const SkillInfo* skillInfo);

}  // namespace Vask
