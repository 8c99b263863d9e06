/*
 * Carries a skill's damage from the critical roll to the enemy's HP. StrikeWithRoll rolls through
 * RollHit and hands the Hit to Strike, which shows the effect and passes it to Inflict. Inflict is
 * where the damage lands.
 */
#include "skills/SkillDamage.h"

#include "board/Turret.h"
#include "board/effects/NumberEffects.h"
#include "core/DataMgr.h"
#include "core/util/Rounding.h"
#include "skills/Battlefield.h"
#include "skills/SkillBase.h"
#include "skills/SkillEffects.h"

namespace Vask {

int ShareOf(std::int64_t hp, float share) { return Nearest(share * static_cast<float>(hp)); }

int CriticalDamage(bool side, float damage) {
  const DataMgr& data = DataMgr::Instance();
  // The second board has a total of its own only in PvP; otherwise both sides use the same one. At
  // 150 percent, 40 damage becomes 60.
  const int percent = side && data.bPvpMode_g ? data.enemyTotalCriticalDamage_ : data.totalCriticalDamage_g;
  return Nearest(static_cast<float>(percent) * 0.01f * damage);
}

Hit ResistedCritical(int criticalDamage, const EnemyBase& enemy) {
  // Held at 0, so that strong resistance cannot turn the hit negative.
  return {std::max(0, SaturatingSub(criticalDamage, enemy.unitData_.criticalDamageDown_)), true};
}

bool RollsCritical(bool side, float rate, const EnemyBase& enemy) {
  // The draw runs from 0 to 99 and must lie below the rate: 30 less a resistance of 10 wins on 0
  // to 19. The draw is taken even when the rate leaves no chance.
  return rate - static_cast<float>(enemy.unitData_.criticalRateDown_) > static_cast<float>(Draw(side, 100));
}

Hit RollHit(bool side, float rate, int damage, const EnemyBase& enemy) {
  if (!RollsCritical(side, rate, enemy)) return {damage};
  return ResistedCritical(CriticalDamage(side, static_cast<float>(damage)), enemy);
}

void Inflict(Hit hit, EnemyBase& enemy, Turret* owner, bool bImmediateDie) {
  DamageNumberEffect::Show(enemy.Position(), hit.damage, hit.critical);
  if (owner != nullptr) owner->AddAttackDamage(hit.damage);
  // Comes last, as it can kill the enemy whose position the number needs.
  enemy.HitDamge(hit.damage, bImmediateDie, owner);
}

void Strike(const SkillBase& skill, Hit hit, EnemyBase& enemy) {
  if (!enemy.IsAlive()) return;
  ShowEffect(skill.m_skillInfo->hitEffectId, enemy.GetNode());
  Inflict(hit, enemy, skill.m_turret);
}

void StrikeWithRoll(const SkillBase& skill, int damage, EnemyBase& enemy) {
  // Checked before the roll, so that a dead enemy uses up no draw.
  if (!enemy.IsAlive()) return;
  Strike(skill, RollHit(skill.m_bNetworkPlayer, skill.m_turret->criticalRate_, damage, enemy), enemy);
}

}  // namespace Vask
