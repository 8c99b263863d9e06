/*
 * Turns the skill's object row into objects in the battle. SetSkill looks the row up, and Installs
 * then decides in each entry point whether it has anything to do: timers in UpdateSkill, debuffs
 * in OnBulletHit, shields in the two Excute methods. Whatever is created gets its data from Order.
 */
#include "skills/units/SkillObjectType.h"

#include "board/Turret.h"
#include "core/DataMgr.h"
#include "skills/Battlefield.h"
#include "skills/GetOrAdd.h"
#include "skills/objects/DamageDebuffs.h"
#include "skills/objects/MoveDebuffs.h"
#include "skills/objects/ObjectShieldType.h"
#include "skills/objects/RoadObjects.h"

namespace Vask {

using enum ObjectActiveType;

void SkillObjectType::SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret,
                               bool bNetworkPlayer) {
  SkillBase::SetSkill(skillInfo, unitData, turret, bNetworkPlayer);
  skillObjectInfo_ = DataMgr::Instance().GetSkillObjectInfo(skillInfo->objectId);
  timer_ = 0;
  // More stars shorten the wait: an attackSpeed_ of 6 at 3 stars gives 2 seconds. For other
  // objects the 0 keeps the timer off until UpdateLevel sets a wait.
  coolTime_ = Installs(AttackObstacle) ? unitData->attackSpeed_ / static_cast<float>(unitData->unitStarLevel) : 0;
}

void SkillObjectType::UpdateLevel(int gradeLevel, int startGradeLevel, int inGameLevel) {
  SkillBase::UpdateLevel(gradeLevel, startGradeLevel, inGameLevel);
  // These two kinds take their wait from the second factor, so it is read again at each change of
  // level.
  if (Installs(Obstacle) || Installs(AllEnemySlowMoveByCoolTime)) coolTime_ = m_skillFactor[1];
}

void SkillObjectType::ExcuteSkill(Node* target) {
  if (!m_turret || target == nullptr) return;
  if (Installs(Shield)) {
    CreateFromTemplate<ObjectShieldType>(Order(target));
  } else if (EnemyBase* enemy = target->Get<EnemyBase>()) {
    OnBulletHit(*enemy);
  }
}

void SkillObjectType::ExcuteSyncShieldSkill(Node* target, int targetUnitBuildIndex) {
  if (!Installs(Shield)) return;
  ObjectOrder order = Order(target);
  // Order leaves this value unset; here it carries the build index of the unit that gets the
  // shield.
  order.function2Value = static_cast<float>(targetUnitBuildIndex);
  CreateFromTemplate<ObjectShieldType>(order);
}

void SkillObjectType::UpdateSkill() {
  if (coolTime_ <= 0) return;
  timer_ += kTickSeconds;
  if (timer_ < coolTime_) return;
  timer_ = 0;
  if (Installs(AttackObstacle)) {
    CreateFromTemplate<ObjectAttackObstacleType>(Order());
  } else if (Installs(Obstacle)) {
    CreateFromTemplate<ObjectObstacleType>(Order());
  } else {
    // The slow for all enemies sits on the unit's own node and has no target, unlike the one that
    // a hit puts on an enemy.
    GetOrAdd<ObjectSlowMoveType>(GetNode()).CreateObject(Order());
  }
}

int SkillObjectType::OnBulletHit(EnemyBase& enemy) {
  Node& node = enemy.GetNode();
  if (Installs(Attack)) {
    Afflict<ObjectAttackType>(enemy);
  } else if (Installs(AttackByEnemyHp)) {
    Afflict<ObjectAttackTypeByEnemyHp>(enemy);
  } else if (Installs(EnemySlowMove)) {
    GetOrAdd<ObjectSlowMoveType>(node).CreateObject(Order(&node));
  } else if (Installs(EnemyStopMove)) {
    auto& stop = GetOrAdd<ObjectStopMoveType>(node);
    // A stop that is spent is not started again, so later hits leave that enemy moving.
    if (!stop.IsSpent()) stop.CreateObject(Order(&node));
  }
  return 0;
}

ObjectOrder SkillObjectType::Order(Node* target) const {
  return {.turret = m_turret,
          .unitData = m_unitData,
          .skillInfo = m_skillInfo,
          .skillObjectInfo = skillObjectInfo_,
          .function1Value = m_skillFactor[0],
          .startPos = WorldPosition(),
          .bNetworkPlayer = m_bNetworkPlayer,
          .target = target};
}

template <class Debuff>
void SkillObjectType::Afflict(EnemyBase& enemy) const {
  // An enemy carries one such debuff per general id. Resists is asked only if none is found, since
  // the test stops at the first true answer.
  if (enemy.IsFindAttackDebuff(m_unitData->generalInfo->id) || Resists(m_bNetworkPlayer, enemy)) return;
  Debuff& debuff = enemy.GetNode().Add<Debuff>();
  debuff.CreateObject(Order(&enemy.GetNode()));
  // The list holds a pointer to the component on the enemy's node, so it must not outlive that
  // component.
  enemy.attackDebuffList_.push_back(&debuff);
}

}  // namespace Vask
