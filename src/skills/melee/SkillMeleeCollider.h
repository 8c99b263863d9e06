#pragma once

#include <vector>

#include "core/effects/ObjectPool.h"

namespace Vask {

class Board;
class EnemyBase;
class SkillBase;

/// The hit point of a whirling blade. While it is shown it hits the enemies of either board that come near, each at
/// most five times a second.
class SkillMeleeCollider final : public Component {
 public:
  /// The skill gives the unit, the share of HP that a hit takes, and the sound.
  void SetCollider(SkillBase& skill);
  void OnFixedStep() override;

 private:
  /// Answers whether it hit anyone.
  bool Sweep(const Board& board, Vec2 hitPoint);
  bool IsFindEnemy(const EnemyBase& enemy) const;
  void AttackEnemy(EnemyBase& enemy);
  void EnablePlaySound() { isPlaySound_ = false; }

  Ref<SkillBase> skill_;
  std::vector<Ref<EnemyBase>> findEnemyList_;  ///< hit since the last reset
  float resetTimer_ = 0;
  bool isPlaySound_ = false;
};

/// The pivot of a blade, on the root of its effect template.
class SkillControl final : public EffectControl {
 public:
  void Bind(Binder& layout) override;

  /// Its node carries the blade's picture too. A pool takes a hidden effect for a free one, so this is what is hidden.
  Ref<SkillMeleeCollider> skillCollider_;
};

}  // namespace Vask
