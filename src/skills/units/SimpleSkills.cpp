/*
 * Supplies the skills that act through a bullet's attack or its hit. SetSkill binds the rows,
 * GetAttackPower sets the strength against a given target, and OnBulletHit adds the visible effect
 * or the throw back; its result is 0 throughout. The fixed-attack skills compute their strength
 * once in SetSkill, while the others read the unit's current attack on each call.
 */
#include "skills/units/SimpleSkills.h"

#include "core/util/Rounding.h"
#include "skills/Battlefield.h"
#include "skills/SkillEffects.h"

namespace Vask {
namespace {

// The half is rounded to a whole number: a maximum of 101 gives 50.5, which rounds to 50, so 51 HP
// passes and 50 does not.
bool HasMoreThanHalfItsHp(const EnemyBase& enemy) {
  constexpr float activateEnemyHpRate = 0.5f;
  return enemy.HP_ > SaturatingCast<std::int64_t>(std::rint(activateEnemyHpRate * static_cast<float>(enemy.MAXHP_)));
}

}  // namespace

void SkillDummyType::SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret,
                              bool bNetworkPlayer) {
  SkillBase::SetSkill(skillInfo, unitData, turret, bNetworkPlayer);
  // Set after the base has bound the row, so that whatever factors it took from there are
  // replaced.
  m_skillFactor = {1, 0};
}

// An attack of 100 with a factor of 1.5 gives 150 above half HP and 100 from there down.
int SkillFearType::GetAttackPower(const EnemyBase& target) {
  const int ap = m_unitData->ap_;
  return HasMoreThanHalfItsHp(target) ? Nearest(m_skillFactor[0] * static_cast<float>(ap)) : ap;
}

int SkillFearType::OnBulletHit(EnemyBase& enemy) {
  if (HasMoreThanHalfItsHp(enemy)) ShowEffect(m_skillInfo->hitEffectId, enemy.GetNode());
  return 0;
}

void FixedAttackSkill::SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret,
                                bool bNetworkPlayer) {
  SkillBase::SetSkill(skillInfo, unitData, turret, bNetworkPlayer);
  unitAp = unitData->ap_;
}

// Every call rolls anew and uses up a number of the side's generator, so asking twice may give two
// different answers.
int SkillGoToStartPointType::GetActivateSkillType() {
  return Chance(m_bNetworkPlayer, WholeFactor()) ? static_cast<int>(SkillType::GoToStartPointToTarget) : 0;
}

int SkillGoToStartPointType::OnBulletHit(EnemyBase& enemy) {
  if (GetActivateSkillType() != 0) enemy.GoToStartPoint();
  return 0;
}

// The order matters: the base sets unitAp to the plain attack, the awakening may change the
// factor, and only then is the percentage added. An attack of 80 with a factor of 25 becomes 100.
void SkillAddDamageToEnemyType::SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret,
                                         bool bNetworkPlayer) {
  FixedAttackSkill::SetSkill(skillInfo, unitData, turret, bNetworkPlayer);
  ApplyAwakening();
  unitAp = SaturatingAdd(unitAp, Nearest(m_skillFactor[0] * static_cast<float>(unitAp) * 0.01f));
}

int SkillAddDamageToEnemyType::OnBulletHit(EnemyBase& enemy) {
  ShowEffect(m_skillInfo->hitEffectId, enemy.GetNode());
  return 0;
}

bool SkillAttackUpType::Serves(SkillType type) {
  using enum SkillType;
  return type == AttackUpToBoss || type == AttackUpToMiddleBoss || type == AttackUpToBossAndMiddleBoss ||
         type == AttackUpBySp;
}

// A factor of 0.5 and an attack of 100 give 150 against a target that earns the bonus and 100
// against others.
int SkillAttackUpType::GetAttackPower(const EnemyBase& target) {
  return SaturatingAdd(m_unitData->ap_, Nearest(m_skillFactor[0] * static_cast<float>(BonusBase(target))));
}

int SkillAttackUpType::OnBulletHit(EnemyBase& enemy) {
  if (BonusBase(enemy) > 0) ShowEffect(m_skillInfo->hitEffectId, enemy.GetNode());
  return 0;
}

int SkillAttackUpType::BonusBase(const EnemyBase& target) const {
  const int ap = m_unitData->ap_;
  switch (Type()) {
    case SkillType::AttackUpToBoss: return target.enemyType_ == EnemyType::Boss ? ap : 0;
    case SkillType::AttackUpToMiddleBoss: return target.enemyType_ == EnemyType::MiddleBoss ? ap : 0;
    case SkillType::AttackUpToBossAndMiddleBoss: return target.enemyType_ != EnemyType::Normal ? ap : 0;
    // Only AttackUpBySp gets here, given the types that Serves admits. The SP is read at each
    // call, so spending it weakens the next shot.
    default: return Board::Of(m_bNetworkPlayer).currentSP_;
  }
}

}  // namespace Vask
