#pragma once

#include <array>
#include <vector>

#include "skills/SkillBase.h"

namespace Vask {

class SkillControl;

/// Instead of shooting, whirls up to three blades round the unit while an enemy passes its edge of the board. The unit
/// calls it in every step in which it has a target; the blades do the hitting (`SkillMeleeCollider`).
class SkillMeleeRotateAttack final : public SkillBase {
 public:
  void SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret, bool bNetworkPlayer) override;
  void ExcuteSkill(Node* target) override;
  void DisableSkillEffect() override;
  void ResetSkill() override { ShowBlades(0); }

  /// How many blades the unit's stars give it.
  int GetEffectCnt() const;

 private:
  SkillControl* TakeBlade(float angle);
  bool IsEnemyNear();
  void ShowBlades(int count);

  std::array<Ref<SkillControl>, 3> skillEffect_;  ///< borrowed from the pool of the skill's hit effect
  std::vector<EnemyBase*> findEnemyList_;
};

}  // namespace Vask
