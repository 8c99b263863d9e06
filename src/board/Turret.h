#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/records/GeneralData.h"
#include "core/tables/SkillTypes.h"
#include "engine/layout/Template.h"

namespace Vask {

class Board;
class EnemyBase;
class ObjectShieldType;
class SkillBase;
class TargetingBase;
class TurretView;
struct SkillInfo;

/// Works a unit's attack and interval out afresh from its general and levels, with the nation modes' rules on top.
/// Every change of a unit goes through this, so that those rules hold exactly once.
void RecomputeUnitStats(GeneralData& unitData);

/// An attack with what the revolt of a nation-suppress battle adds for that general; in other battles, as it is.
int WithSuppressBonus(int attack, const GeneralEntity& general);

/// A general on a build slot. It picks a target ten times a second and fires a bullet for each star whenever its
/// countdown runs out; its neighbours may make it faster or deadlier. `TurretView` is its look.
class Turret final : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override;
  void OnFixedStep() override;

  /// Makes it this general, with a new skill and targeting; it appears anew and acts from the given frame on. The
  /// record is taken as it is, and may be its own.
  void SetUnitData(int buildSlot, const GeneralData& unitData, int unitActivateFrameIndex, bool bNetworkPlay);
  /// After a change of the general or the stars in `unitData_`: recomputes its stats and sets it up anew where it
  /// stands, from the present frame on.
  void Rebind();
  /// Hands its record's levels to its skill.
  void UpdateSkillData();
  /// Takes a star. Without one left it leaves its board and dies, and the answer is false.
  bool LoseStar();
  /// Ends it. The caller takes it off its board's list, as `Board::RemoveUnit` does.
  void Die();

  Board& GetBoard() const;
  /// False for every type when it has no skill row.
  bool HasSkill(SkillType type) const;
  /// Its skill places objects of this kind.
  bool Installs(ObjectActiveType kind) const;
  /// The summed factor of the neighbours with that skill that are not silenced.
  float NeighbourFactor(SkillType type) const;
  /// Plays its skill's hit effect on a node.
  void ShowHitEffect(Node& on) const;
  /// Plays only the sound of that effect.
  void PlayHitSound() const;

  void UpdateTarget();
  /// Brings its buff marks and its formation up to date.
  void UpdateSkillEffect();
  /// Counts the chain of like gear units that it is part of into `gearSkillCnt_`; nothing for any other unit.
  void ExcuteGearSkill();
  void SetComboCnt(int comboCnt, bool bShowEffect);
  void ShowLevelUpEffect();
  void SetStarLevelUp();

  void SetDragState(bool bDrag);
  void SetEnableBlockImg(bool bOn);
  void SetSilent(bool bSilent);
  /// Breaks its shield, and answers whether it had one.
  bool DisableShield();

  /// Both count for its deck card, until the battle is over.
  void AddAttackDamage(int attackDamage) const;
  void AddKillEnemy(int killCnt) const;

  GeneralData unitData_;
  int buildSlotIndex = 0;
  bool bNetworkPlayer_ = false;  ///< it stands on the second board
  const SkillInfo* skillInfo_ = nullptr;
  Ref<SkillBase> attackSkill_;
  Ref<TargetingBase> targetingUpdate;
  Ref<EnemyBase> target;
  Ref<ObjectShieldType> shieldObject_;

  float fireCountdown = 0;
  float criticalRate_ = 0;  ///< percent, of the latest shot
  int buffEventCriticalDamage_ = 0;
  int attackSuccessCnt_ = 0;   ///< the hits that a counting skill has gathered
  int targetEnemyIndex_ = -1;  ///< the enemy that they were gathered on
  int gearSkillCnt_ = 0;
  bool bSilent_ = false;
  bool bNoChange_ = false;
  bool bDragState = false;
  bool bActivate_AddAttackByCntAndFormationMatchEffect = false;
  bool bActivate_AddAttackByCntAndFormationMatchEffect2 = false;

 private:
  /// What the running buff event gives this general, in percent; each of its two entries counts by itself.
  struct EventBuffs {
    std::array<int, 2> attack{};
    std::array<int, 2> speed{};
    bool listed = false;  ///< the event names this general
  };

  void SetUpSkill();
  void ReadBuffEvent();
  void Appear();

  bool IsReadyToAct();
  float NextInterval();
  void Attack();
  Routine Strike();
  Routine Shoot();
  bool MayShootAt(const EnemyBase& enemy) const;
  void FireBullet(int starIndex);
  bool HasNeighbourWith(SkillType type) const;
  int CountInFormation() const;

  Ref<TurretView> view_;
  Template levelUpEffect;
  EventBuffs eventBuffs_;
  int startFrame_ = 0;
  bool bStartWaitting_ = true;
  bool bAppearState_ = false;
};

}  // namespace Vask
