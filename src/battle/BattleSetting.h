#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The tuning of a battle, set in the scene's layout. Times are in seconds, speeds in world units a second.
class BattleSetting : public Component, public SceneInstance<BattleSetting> {
 public:
  void Bind(Binder& layout) override;

  // The rounds of a duel
  int roundFirstTime_ = 0;
  int roundDownTime_ = 0;  ///< taken off each later round
  int roundMinTime_ = 0;

  // Spawn intervals
  int pvpNormalEnemySpawnTime_ = 0;
  int pvpFastEnemySpawnTime_ = 0;
  int pvpMiddleBossEnemySpawnTime_ = 0;
  float createSendingPvpEnemyMinTime_ = 0;  ///< between two enemies passed on to one board
  float bossCreateEnemySpawnMinTime_ = 0;   ///< between two enemies that one boss hatches

  // Enemy HP in a duel
  int startEnemyHpIncreaseCount_ = 0;    ///< HP steps in the first round; each later round has one more
  int enemyHpIncreaseValueByFirst_ = 0;  ///< the starting HP, and the step of the first round
  int enemyHpIncreaseValue_ = 0;         ///< added to the step at each boss phase
  float middleBossHpRateByNormalEnemy_ = 0;
  int bossStartHp_ = 0;       ///< for each round
  float bossGainHpRate_ = 0;  ///< the share of its board's enemy HP that a boss absorbs

  // Speeds, in every mode
  float pvpEnemyMoveSpeed_ = 0;
  float pvpFastEnemyMoveSpeed_ = 0;
  float pvpMiddleBossMoveSpeed_ = 0;
  float pvpBossMoveSpeed_ = 0;

  // SP for a kill or a leak in a duel, for each round
  int normalEnemyGainSp_ = 0;
  int normalEnemyGainForBossStateSp_ = 0;
  int middleEnemyGainSp_ = 0;
  int bossEnemyGainSp_ = 0;

  // Splash radii
  float smallAttackRange_ = 0;
  float mediumAttackRange_ = 0;
  float largeAttackRange_ = 0;
  float bigAttackRange_ = 0;
};

}  // namespace Vask
