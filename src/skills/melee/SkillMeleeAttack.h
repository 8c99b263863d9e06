#pragma once

#include <vector>

#include "skills/SkillBase.h"
#include "skills/melee/Melee.h"

namespace Vask {

/// Instead of shooting, stabs every enemy that passes the unit at an edge of the board. The first factor is the share
/// of its HP that an enemy loses.
class SkillMeleeAttack final : public SkillBase {
 public:
  void ExcuteSkill(Node* target) override;

 private:
  void ShowThrust(BoardEdge edge) const;

  std::vector<EnemyBase*> findEnemyList_;
};

}  // namespace Vask
