#pragma once

#include <string>
#include <vector>

#include "board/enemies/GreatEnemy.h"

struct BossEntity;

namespace Vask {

class SkillBase;

/// A boss: it casts the skills of its row in a cycle, and its end completes its side of the boss phase.
class BossEnemyControl : public GreatEnemy {
 public:
  BossEnemyControl();
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  void SetUnitData(const BossEntity& bossInfo, const GeneralData& unitData, bool bNetworkPlay);
  /// The entrance in a duel: it swallows the other enemies of its board, then walks to the start of the path.
  void SetAppearAction();
  void Heal(int healHp, bool bClearDebuff) override;
  void Dash(float dashValue, float dashTime) override;

  const BossEntity* bossInfo_ = nullptr;
  std::vector<Ref<SkillBase>> bossSkills_;  ///< null where the row names no boss skill
  int ap_ = 0;                              ///< what it costs the castle
  int skillStep_ = 0;
  bool bMoveStopForSkill_ = false;

 private:
  void Die(Turret* ownerUnit) override;
  void Leak() override;

  void LearnSkills();
  void UpdateSkillCycle();
  void Cast(SkillBase& skill);
  /// Stops the turning blades of its board when it falls; they come out again for the next enemy in reach.
  void RestBlades() const;
  void DisableMoveStopForSkill();
  void EndDash();
  void EndAppearEnemyMove();

  Ref<Image> bossType;
  std::vector<std::string> bossTypeSprites_;
  float skillTimer_ = 0;
  float skillCoolTime_ = 0;
  float dashValue_ = 0;
};

}  // namespace Vask
