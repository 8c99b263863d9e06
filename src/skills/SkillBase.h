#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/tables/SkillRows.h"

namespace Vask {

class Board;
class EnemyBase;
class Turret;
struct GeneralData;

/// The skill of a unit or a boss, a component on its node. Its owner calls it at fixed moments, and each kind overrides
/// those that concern it. `SkillFactory.h` chooses the kind.
class SkillBase : public Component {
 public:
  /// Binds the skill and starts its timers and counters afresh. A boss gives no unit. The record must outlive the
  /// binding.
  virtual void SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret, bool bNetworkPlayer);
  /// Acts once. The target is the struck enemy, the casting boss, the other unit of a merge, or none.
  virtual void ExcuteSkill([[maybe_unused]] Node* target) {}
  /// Replays a shield that the peer's unit `target` cast at the unit in a slot.
  virtual void ExcuteSyncShieldSkill([[maybe_unused]] Node* target, [[maybe_unused]] int targetUnitBuildIndex) {}
  /// Gives up what it shows or holds, as it is about to be dropped.
  virtual void DisableSkillEffect() {}
  /// One fixed step of its timers.
  virtual void UpdateSkill() {}
  /// Stops while its unit is silenced.
  virtual void ResetSkill() {}
  /// Brings `m_skillFactor` to the unit's class level, in-battle level and awakening.
  virtual void UpdateLevel(int gradeLevel, int startGradeLevel, int inGameLevel);
  /// The damage of one bullet, before the bonuses of the deck.
  virtual int GetAttackPower(const EnemyBase& target);
  /// Rolls the skill's chance: its type's number when it comes up, else 0.
  virtual int GetActivateSkillType() { return 0; }
  /// Above 0 while a burst of fast shooting runs.
  virtual float GetSkillValue() const { return 0; }
  /// All that the skill does when a bullet of its unit arrives, before the bullet's own critical roll and damage. It
  /// may kill the enemy. Answers the damage that the bullet gains.
  virtual int OnBulletHit([[maybe_unused]] EnemyBase& enemy) { return 0; }

  bool Is(SkillType type) const { return m_skillInfo != nullptr && m_skillInfo->type == type; }
  /// Whether it is a skill that makes objects of that kind.
  bool Installs(ObjectActiveType kind) const {
    return skillObjectInfo_ != nullptr && skillObjectInfo_->activeType == kind;
  }

  const SkillInfo* m_skillInfo = nullptr;
  const GeneralData* m_unitData = nullptr;
  Ref<Turret> m_turret;
  const SkillObjectInfo* skillObjectInfo_ = nullptr;
  std::array<float, 2> m_skillFactor{};
  bool m_bNetworkPlayer = false;  ///< it belongs to the second board

 protected:
  /// Adds the unit's awakening bonus, if it has one, to both factors.
  void ApplyAwakening();
  /// Whether the second factor is a waiting time, which awakening shortens.
  virtual bool IsSecondFactorAWait() const { return false; }
  /// The least that awakening leaves of the second factor.
  virtual float SecondFactorFloor() const;
  static constexpr float kShortestWait = 0.1f;

  SkillType Type() const { return m_skillInfo->type; }
  /// The first factor without its fraction.
  int WholeFactor() const;
  /// How many enemies or hits the skill counts: the row's second value, which does not grow.
  int RowCount() const;
  void ShowOnUnit(int effectId) const;
  /// Pays SP to a board, and shows the gain on the unit.
  void GrantSp(Board& board, int amount) const;
};

}  // namespace Vask
