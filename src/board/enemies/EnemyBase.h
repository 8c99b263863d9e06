#pragma once

#include <cstdint>
#include <vector>

#include "battle/BattleTypes.h"
#include "core/Prelude.h"
#include "core/records/GeneralData.h"

namespace Vask {

class EnemyMotion;
class ObjectBase;
class Turret;

/// What walks a board's path towards its castle. It ends killed, through the last waypoint, or removed without credit.
class EnemyBase : public Component {
 public:
  /// `ownerUnit`, which may be null, is credited with a kill. Only a normal enemy dies of `bImmediateDie`. An enemy
  /// that is no longer alive ignores the hit. A kill takes the enemy off its board's list inside this call.
  void HitDamge(int damage, bool bImmediateDie, Turret* ownerUnit);
  virtual void Heal(int healHp, bool bClearDebuff);
  virtual void Dash(float /*dashValue*/, float /*dashTime*/) {}
  void GoToStartPoint();
  /// Removes it without credit; taking it off its board's list is the caller's part. A boss stays.
  virtual void DestroyEnemy(bool /*bNoAnimaiton*/) {}
  /// Gives the pooled effects that it carries back to their pools.
  void DestoryEffect();
  /// Drops the trap that a unit's mark left on it, if any.
  void CreateDebuffObject();
  /// Whether it carries a debuff that a unit of that general placed.
  bool IsFindAttackDebuff(int ownerId) const;

  /// False from the moment it is killed or removed, though its node may stay for a short animation.
  bool IsAlive() const { return bAlive_; }
  PlayerState Side() const { return SideOf(bNetworkPlay_); }
  /// In the world, and cheap: enemies stand directly under a node at the origin.
  Vec2 Position() const { return GetNode().Position(); }
  /// The waypoint that it walks to.
  Vec2 Target() const;

  std::int64_t HP_ = 0;
  std::int64_t MAXHP_ = 0;
  EnemyType enemyType_ = EnemyType::Normal;
  bool bMove_ = true;
  bool bNetworkPlay_ = false;  ///< it belongs to the second board
  bool bDashState_ = false;
  float slowMoveDebuffValue_ = 0;  ///< the share of its speed that slows have taken
  int slowMoveDebuffCnt_ = 0;
  float speed_ = 0;
  int wayPointIndex = 0;
  int enemyIndex = -1;  ///< its number in commands and messages; a mirrored enemy's is the peer's
  int unitClass_ = 0;
  GeneralData unitData_;
  std::vector<Ref<ObjectBase>> attackDebuffList_;
  int debuffActivateSkillObjectId_ = 0;  ///< the trap that it drops when killed, or 0
  int debuffActivateSkillDamage_ = 0;

 protected:
  void SetUp(EnemyType type, const GeneralData& unitData, bool bNetworkPlay);
  void ClearDebuffs();
  void UpdateDebuffObjects();
  /// Alive, in a battle that has not ended.
  bool IsActing() const;
  /// One step towards the waypoint, which turns it to the next or lets it through.
  void Walk(float speed);
  float SlowedSpeed() const { return speed_ * (1 - slowMoveDebuffValue_); }

  virtual void ShowHp() = 0;
  /// Its HP has just reached 0.
  virtual void Die(Turret* ownerUnit) = 0;
  /// It has passed the last waypoint.
  virtual void Leak() = 0;

  /// Leaves its board's list and pays that board SP; for a kill in the two-lane layout, the other board too.
  void LeaveBoard(bool killed);
  /// In a duel, outside a boss phase, sends an enemy like it to the other board.
  void PassOn() const;
  /// The leak of an enemy that is passed on.
  void BreakThrough(int castleDamage);
  /// Grows to that scale in a burst, as its look falls and fades on the same clock; the tween is for adding what
  /// follows.
  Tween& PlayDeath(float fromScale, float toScale);
  /// Null where its template leaves its look out.
  EnemyMotion* Motion() const { return motion_; }
  /// Returns its effects and destroys its node.
  void Vanish();

  bool bAlive_ = true;

 private:
  void GoNextWayPoint();

  Ref<EnemyMotion> motion_;  ///< its look in motion, which its template may leave out
};

}  // namespace Vask
