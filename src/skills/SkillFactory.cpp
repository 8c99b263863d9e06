/*
 * Chooses the component class that a skill row calls for and puts it on the node. Units get a
 * skill and a targeting, both through GetOrAdd, so a node that changes its general can use a
 * component again. Bosses get a newly added skill. The components are only attached here; binding
 * them to their row is left to SetSkill.
 */
#include "skills/SkillFactory.h"

#include "skills/GetOrAdd.h"
#include "skills/bosses/BossSkills.h"
#include "skills/melee/SkillMeleeAttack.h"
#include "skills/melee/SkillMeleeRotateAttack.h"
#include "skills/targeting/Targetings.h"
#include "skills/units/SimpleSkills.h"
#include "skills/units/SkillActivatorType.h"
#include "skills/units/SkillAddAttackType.h"
#include "skills/units/SkillBuffType.h"
#include "skills/units/SkillObjectType.h"

namespace Vask {

// Always answers with a component, so callers need no null check: a missing row or a type that
// nobody serves gets SkillDummyType. A component found on the node still holds what it was last
// bound to, until SetSkill is called.
SkillBase& AttachUnitSkill(Node& unit, const SkillInfo* skillInfo) {
  if (skillInfo == nullptr) return GetOrAdd<SkillDummyType>(unit);
  using enum SkillType;
  switch (skillInfo->type) {
    case ObjectInstall: return GetOrAdd<SkillObjectType>(unit);
    case Fear_AttackToWeakEnemy: return GetOrAdd<SkillFearType>(unit);
    case GoToStartPointToTarget: return GetOrAdd<SkillGoToStartPointType>(unit);
    case AddDamageToEnemy: return GetOrAdd<SkillAddDamageToEnemyType>(unit);
    case AttackSpeedUp: return GetOrAdd<SkillAttackSpeedUpType>(unit);
    case MeleeAttack: return GetOrAdd<SkillMeleeAttack>(unit);
    case MeleeRotateAttack: return GetOrAdd<SkillMeleeRotateAttack>(unit);
    default: break;
  }
  // Types with a class of their own are settled above; these classes each serve a group and say so
  // themselves. They are asked in turn, so if two served the same type, the earlier one would win.
  if (SkillAttackUpType::Serves(skillInfo->type)) return GetOrAdd<SkillAttackUpType>(unit);
  if (SkillAddAttackType::Serves(skillInfo->type)) return GetOrAdd<SkillAddAttackType>(unit);
  if (SkillBuffType::Serves(skillInfo->type)) return GetOrAdd<SkillBuffType>(unit);
  if (SkillActivatorType::Serves(skillInfo->type)) return GetOrAdd<SkillActivatorType>(unit);
  return GetOrAdd<SkillDummyType>(unit);
}

TargetingBase& AttachTargeting(Node& unit, const SkillInfo* skillInfo) {
  using enum TargetType;
  // There are two different fallbacks: no skill row means NearEndPoint, while a row with a target
  // that is not listed gets TargetingNearToTurret.
  switch (skillInfo != nullptr ? skillInfo->defaultTarget : NearEndPoint) {
    case WeakEnemy: return GetOrAdd<TargetingWeakEnemy>(unit);
    case StrongEnemy: return GetOrAdd<TargetingStrongEnemy>(unit);
    case NearEndPoint: return GetOrAdd<TargetingNearEndPoint>(unit);
    case NearEndPointAndNoDebuff: return GetOrAdd<TargetingNearEndPointAndNoDebuff>(unit);
    case StrongEnemyAndNoDebuff: return GetOrAdd<TargetingStrongEnemyAndNoDebuff>(unit);
    case RandomEnemy: return GetOrAdd<TargetingRandomEnemy>(unit);
    case NearEndPointAndNoObjectDebuff: return GetOrAdd<TargetingNearEndPointAndNoObjectDebuff>(unit);
    default: return GetOrAdd<TargetingNearToTurret>(unit);
  }
}

// Unlike AttachUnitSkill, this can answer null, for a missing row as well as for a type that is
// not listed, and the caller has to check. It also adds a component on every call, so calling it
// twice for one boss leaves two.
SkillBase* AttachBossSkill(Node& boss, const SkillInfo* skillInfo) {
  if (skillInfo == nullptr) return nullptr;
  using enum SkillType;
  switch (skillInfo->type) {
    case BossHatching: return &boss.Add<SkillBossHatching>();
    case BossSilent: return &boss.Add<SkillBossSilent>();
    case BossAuthority: return &boss.Add<SkillBossAuthority>();
    case BossMeteor: return &boss.Add<SkillBossMeteor>();
    case BossHeal: return &boss.Add<SkillBossHeal>();
    case BossRoar: return &boss.Add<SkillBossRoar>();
    case BossDash: return &boss.Add<SkillBossDash>();
    default: return nullptr;
  }
}

}  // namespace Vask
