#pragma once

#include <vector>

#include "skills/SkillBase.h"

namespace Vask {

/// The skills that strike enemies with damage of their own, on top of the unit's bullets.
class SkillAddAttackType final : public SkillBase {
 public:
  static bool Serves(SkillType type);

  void ExcuteSkill(Node* target) override;
  int OnBulletHit(EnemyBase& enemy) override;

 private:
  void StrikeAround(EnemyBase& struck);
  /// Counts a hit, and answers whether it completes the row's number of them.
  bool CompletesVolley();
  /// Counts a hit in a row on one enemy, and answers the damage that it gains.
  int StreakBonus(const EnemyBase& enemy);

  void FindAll();
  void FindNearest(const EnemyBase& struck, int count);
  void StrikeFound(int damage);
  void StrikeAllCritically();
  void TakeShareOfHp(EnemyBase& enemy);

  std::vector<EnemyBase*> findEnemyList_;
};

}  // namespace Vask
