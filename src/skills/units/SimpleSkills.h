#pragma once

#include "skills/SkillBase.h"

// The skills that only change how hard or how often a unit's bullets hit, or where they leave the enemy. A hit that
// has the bonus shows the row's hit effect, if it names one.
namespace Vask {

/// A skill whose factor does not grow with the card.
class FixedSkill : public SkillBase {
 public:
  void UpdateLevel(int, int, int) override {}
};

/// Plain bullets, for a unit without a usable skill row.
class SkillDummyType final : public FixedSkill {
 public:
  void SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret, bool bNetworkPlayer) override;
};

/// Multiplies the attack by its factor against an enemy that has more than half its HP.
class SkillFearType final : public FixedSkill {
 public:
  int GetAttackPower(const EnemyBase& target) override;
  int OnBulletHit(EnemyBase& enemy) override;
};

/// A skill that keeps the attack with which it was bound, whatever level-ups follow.
class FixedAttackSkill : public FixedSkill {
 public:
  void SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret, bool bNetworkPlayer) override;
  int GetAttackPower(const EnemyBase&) override { return unitAp; }

 protected:
  int unitAp = 0;
};

/// Sends the struck enemy back to the start of the road; the factor is the chance in percent.
class SkillGoToStartPointType final : public FixedAttackSkill {
 public:
  int GetActivateSkillType() override;
  int OnBulletHit(EnemyBase& enemy) override;
};

/// Hits harder by its factor, in percent.
class SkillAddDamageToEnemyType final : public FixedAttackSkill {
 public:
  void SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret, bool bNetworkPlayer) override;
  int OnBulletHit(EnemyBase& enemy) override;
};

/// Holds the share that the unit takes off its attack interval when it gains a level or a star.
class SkillAttackSpeedUpType final : public SkillBase {};

/// Adds a share of the attack against bosses or middle bosses, or a share of the board's SP against anyone.
class SkillAttackUpType final : public SkillBase {
 public:
  static bool Serves(SkillType type);

  int GetAttackPower(const EnemyBase& target) override;
  int OnBulletHit(EnemyBase& enemy) override;

 private:
  /// What the factor is a share of.
  int BonusBase(const EnemyBase& target) const;
};

}  // namespace Vask
