#pragma once

#include "skills/objects/ObjectBase.h"

namespace Vask {

class EffectControl;
class EnemyBase;

/// One draw: whether the enemy shrugs off a side's debuff.
bool Resists(bool side, const EnemyBase& enemy);

/// A skill object that is a component on the enemy it afflicts, which is the order's target.
class EnemyDebuff : public ObjectBase {
 public:
  void CreateObject(const ObjectOrder& order) override;
  void DestroyObject() override;

 protected:
  /// Puts the skill's hit effect on the enemy until the debuff ends.
  void ShowLastingEffect();
  bool HasEffect() const;

  Ref<EnemyBase> targetEnemy_;

 private:
  Ref<EffectControl> skillEffect_;
};

}  // namespace Vask
