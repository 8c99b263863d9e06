#pragma once

#include "skills/SkillDamage.h"
#include "skills/objects/EnemyDebuff.h"

namespace Vask {

/// Hurts its enemy at the object row's interval, for the row's lifetime; a negative one is for good. It stands in the
/// enemy's `attackDebuffList_`, and goes on counting for its owner's card when the unit is gone.
class DamageDebuff : public EnemyDebuff {
 public:
  void CreateObject(const ObjectOrder& order) override;
  void UpdateObject() override;
  void DestroyObject() override;

 protected:
  virtual Hit NextHit() = 0;

  float function1Value_ = 0;

 private:
  void Hurt();

  float dotTimer_ = 0;
};

/// The first value is the damage for each of the owner's stars.
class ObjectAttackType final : public DamageDebuff {
  Hit NextHit() override;
};

/// The first value is the share of its remaining HP that the enemy loses.
class ObjectAttackTypeByEnemyHp final : public DamageDebuff {
  Hit NextHit() override;
};

}  // namespace Vask
