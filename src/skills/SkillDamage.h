#pragma once

#include <cstdint>

// How skills and their objects hurt enemies. A side is `true` for the second board.
namespace Vask {

class EnemyBase;
class SkillBase;
class Turret;

struct Hit {
  int damage = 0;
  bool critical = false;
};

/// A share of so many HP, rounded, and as much of it as one hit can carry.
int ShareOf(std::int64_t hp, float share);

/// What a side's critical hit makes of a damage, before the enemy's resistance.
int CriticalDamage(bool side, float damage);
/// The critical hit that is left after the enemy's resistance.
Hit ResistedCritical(int criticalDamage, const EnemyBase& enemy);
/// One draw: whether a hit with a critical rate of so many percent is critical against this enemy.
bool RollsCritical(bool side, float rate, const EnemyBase& enemy);
/// One draw: the plain hit, or the critical one.
Hit RollHit(bool side, float rate, int damage, const EnemyBase& enemy);

/// Shows the number, credits the owner if there is one, and takes the HP.
void Inflict(Hit hit, EnemyBase& enemy, Turret* owner, bool bImmediateDie = false);
/// The same for a unit's skill, with the skill's hit effect. An enemy that has died meanwhile is passed over.
void Strike(const SkillBase& skill, Hit hit, EnemyBase& enemy);
/// The same with a critical roll of its own, at the rate of the unit's latest shot.
void StrikeWithRoll(const SkillBase& skill, int damage, EnemyBase& enemy);

}  // namespace Vask
