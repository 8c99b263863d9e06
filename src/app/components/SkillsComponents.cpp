/*
 * Adds the classes from the skills folder to the shared registry.
 */
#include "app/components/Components.h"
#include "skills/melee/SkillMeleeCollider.h"
#include "skills/objects/ObjectShieldType.h"
#include "skills/objects/RoadObjects.h"

namespace App {

void AddSkillsComponents(Engine::ComponentRegistry& components) {
  using namespace Vask;
  components.Add<ObjectAttackObstacleType>("ObjectAttackObstacleType");
  components.Add<ObjectObstacleType>("ObjectObstacleType");
  components.Add<ObjectShieldType>("ObjectShieldType");
  // No include above carries the name SkillControl, nor the names of the two obstacle types.
  components.Add<SkillControl>("SkillControl");
  components.Add<SkillMeleeCollider>("SkillMeleeCollider");
}

}  // namespace App
