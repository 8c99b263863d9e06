#pragma once

namespace Vask {

/// The kind of a skill; from 1000 up, of a boss.
enum class SkillType {
  ObjectInstall = 0,
  AttackUpToBoss = 1,
  GetGameMoney = 2,
  ChangeLocationToEnmeyTurret = 3,
  Fear_AttackToWeakEnemy = 4,
  AttackUpToMiddleBoss = 5,
  GoToStartPointToTarget = 6,
  AddDamageToEnemy = 9,
  AddAttackNearEnemysByCnt = 10,
  AddAttackAllEnemys = 11,
  AttackUpToBossAndMiddleBoss = 12,
  AddAttackNearEnemysByRange = 13,
  AddAttackNearEnemysByRangeAndTen = 14,
  AttackSpeedUp = 15,
  AddCriticalAttackAllEnemys = 16,
  AttackUpBySameEnemyAttackFiveCnt = 17,
  AttackUpBySp = 18,
  SpendTimeAndGetSp = 19,
  BuffAttackSpeedUpBySide = 20,
  BuffCriticalRateUpBySide = 21,
  AddAttackNearEnemysByMyGradeLevel = 22,
  BuffAttackSpeedUp = 23,
  DebuffActivateObjectIfEnemyDie = 24,
  ChangeUnitPostionIfSameStarLevel = 25,
  MixUnitOnlySameStarLevel = 26,
  ChangeUnitAndStarGradeUpDown = 27,
  HalfAttackForEnemyAndHpRateAttackForBossAndMiddleBoss = 28,
  AddAttackByCntAndFormationMatchEffect = 29,
  AddAttackByCntAndFormationMatchEffect2 = 129,
  ChangeSameUnitToTarget = 30,
  EnemyImmediateDie = 31,
  UpStarAndChaneUnit = 32,
  CreateUnit = 33,
  Combo = 34,
  GearType1 = 35,
  GearType2 = 135,
  MeleeAttack = 36,
  MeleeRotateAttack = 37,
  TargetStarUp = 38,
  IfFinishAttackGetSP = 39,
  HealAllEnemysOrDamageAllEnemys = 40,
  BossHatching = 1000,
  BossSilent = 1001,
  BossAuthority = 1002,
  BossMeteor = 1003,
  BossHeal = 1004,
  BossRoar = 1005,
  BossDash = 1006
};

/// How a unit or a skill object chooses its target.
enum class TargetType {
  NearToTurret = 0,
  RandomLine = 1,
  WeakEnemy = 2,
  StrongEnemy = 3,
  NearEndPoint = 4,
  Enemy = 5,
  MyUnit = 6,
  NearEndPointAndNoDebuff = 7,
  StrongEnemyAndNoDebuff = 8,
  RandomEnemy = 9,
  NearEndPointAndNoObjectDebuff = 10,
  Melee = 11,
  NoAttack = 100
};

/// What a skill object does.
enum class ObjectActiveType {
  Attack = 0,
  Obstacle = 1,
  Defense = 2,
  StarLevelDown = 3,
  BlockGeneralMix = 4,
  BuffAttackUpAllGeneral = 5,
  BuffDefenseDownAllEnemyGeberal = 6,
  EnemyStopMove = 7,
  AttackByEnemyHp = 8,
  EnemySlowMove = 9,
  AttackObstacle = 10,
  AllEnemySlowMoveByCoolTime = 11,
  StarLevelDownByBoss = 12,
  Shield = 13
};

/// The size of a splash; any other value means none.
enum class SkillRangeType { SmallRange = 1, MediumRange, LargeRange, BigRange };

/// What the second line of a skill's description is about.
enum class SkillFunctionType {
  None,
  AttackObjectCoolTimeDownAndDamageUp,
  MeleeRotationAttackCntUp,
  MeleeAttack,
  GetSp,
  DotDamage,
  AddAttackAllEnemysUp,
  Obstacle
};

}  // namespace Vask
