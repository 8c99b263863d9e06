#pragma once

#include <cstdint>
#include <vector>

#include "core/Prelude.h"

namespace Vask {

class Board;
class EnemyBase;
class Turret;

/// One shot of a unit. It rests a moment at its muzzle, then follows its enemy until it arrives. It bursts harmlessly
/// when the enemy is gone, a boss makes its entrance or the battle ends.
class Bullet final : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  /// Arms a bullet that stands at its muzzle and was taken from its owner's board. `attackColor` is a nation.
  void Seek(EnemyBase& enemy, int attackColor, bool immediateDie, int damage, float criticalPercentage,
            Turret& ownerUnit);

 private:
  void Face(Vec2 direction);
  void HitTarget(EnemyBase& enemy);
  /// Rolls for a critical hit and, if it is one, changes the damage.
  bool RollCritical(const EnemyBase& enemy, const Turret& owner);
  void ShowHit(EnemyBase& enemy, bool critical) const;
  void Burst();
  void Retire();
  /// The glow and streak that follow it in flight, and only then: at rest they would hide its unit's stars.
  void ShowTrail(bool shown);

  Ref<Image> starbullet;
  std::vector<Ref<Image>> trail;
  Ref<Node> destroyEffect;
  int restOrder_ = 0;
  int flightOrder_ = 0;

  Ref<EnemyBase> target;
  Ref<Turret> ownerUnit_;
  // Whom the damage counts for, should the unit be gone by then.
  Ref<Board> board_;
  int deckIndex_ = 0;

  Vec2 position_{};  ///< in the world
  std::int64_t restsUntil_ = 0;
  int damage_ = 0;
  float criticalPercentage_ = 0;
  int attackColor_ = 0;
  bool immediateDie_ = false;
  bool spent_ = false;
};

}  // namespace Vask
