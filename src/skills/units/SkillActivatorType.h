#pragma once

#include <vector>

#include "skills/SkillBase.h"

namespace Vask {

/// The skills that reach beyond the unit's own bullets: units that change on a timer, formations, combos, gear chains,
/// SP for kills and the parting gift to all enemies. Those that are rules of merging are applied by the boards.
class SkillActivatorType final : public SkillBase {
 public:
  static bool Serves(SkillType type);

  void SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret, bool bNetworkPlayer) override;
  void ExcuteSkill(Node* target) override;
  void UpdateSkill() override;
  int GetAttackPower(const EnemyBase& target) override;
  int OnBulletHit(EnemyBase& enemy) override;

  /// The whole attack of a combo unit: each merge has added one step more than the one before.
  int GetComboAp(int comboCnt) const;

 private:
  // Formations
  bool IsFormationSkill() const;
  void CountShotAt(const EnemyBase& target);
  void Splash(const EnemyBase& struck);

  int GearAp() const;
  void DamageAllEnemies();
  void HealOpposingEnemies() const;

  // Changes on a timer
  void Gamble();
  void GrowUp();
  void GainStar();
  void ActivateMake7Star() const;
  /// Brings the board, and the peer's picture of it, up to date after the unit has changed or died.
  void PublishChange() const;

  float coolTimer_ = 0;
  int attackCnt_ = 0;    ///< shots in a row at the present target
  int damageUpCnt_ = 0;  ///< completed runs of them
  int currentTargetIndex_ = -1;
  std::vector<EnemyBase*> findEnemyList_;
};

}  // namespace Vask
