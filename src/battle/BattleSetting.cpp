/*
 * Fills the battle's tuning from the scene's layout, one property per field, and reports to the
 * layout a value that is missing or negative. The fields are bound by name, so a field renamed
 * here must be renamed in the layouts as well.
 */
#include "battle/BattleSetting.h"

#include <fmt/format.h>

#include "engine/layout/Binder.h"

namespace Vask {

void BattleSetting::Bind(Binder& layout) {
  // Takes the value as auto& so that one check serves the int and the float fields.
  const auto read = [&layout](std::string_view name, auto& value) {
    // Zero passes. The sign is tested after the read, so a negative number is already in the field
    // when Fail is called.
    if (!layout.Property(name, value) || value < 0) layout.Fail(fmt::format("\"{}\" must be 0 or more", name));
  };
  read("roundFirstTime_", roundFirstTime_);
  read("roundDownTime_", roundDownTime_);
  read("roundMinTime_", roundMinTime_);
  read("pvpNormalEnemySpawnTime_", pvpNormalEnemySpawnTime_);
  read("pvpFastEnemySpawnTime_", pvpFastEnemySpawnTime_);
  read("pvpMiddleBossEnemySpawnTime_", pvpMiddleBossEnemySpawnTime_);
  read("createSendingPvpEnemyMinTime_", createSendingPvpEnemyMinTime_);
  read("bossCreateEnemySpawnMinTime_", bossCreateEnemySpawnMinTime_);
  read("startEnemyHpIncreaseCount_", startEnemyHpIncreaseCount_);
  read("enemyHpIncreaseValueByFirst_", enemyHpIncreaseValueByFirst_);
  read("enemyHpIncreaseValue_", enemyHpIncreaseValue_);
  read("middleBossHpRateByNormalEnemy_", middleBossHpRateByNormalEnemy_);
  read("bossStartHp_", bossStartHp_);
  read("bossGainHpRate_", bossGainHpRate_);
  read("pvpEnemyMoveSpeed_", pvpEnemyMoveSpeed_);
  read("pvpFastEnemyMoveSpeed_", pvpFastEnemyMoveSpeed_);
  read("pvpMiddleBossMoveSpeed_", pvpMiddleBossMoveSpeed_);
  read("pvpBossMoveSpeed_", pvpBossMoveSpeed_);
  read("normalEnemyGainSp_", normalEnemyGainSp_);
  read("normalEnemyGainForBossStateSp_", normalEnemyGainForBossStateSp_);
  read("middleEnemyGainSp_", middleEnemyGainSp_);
  read("bossEnemyGainSp_", bossEnemyGainSp_);
  read("smallAttackRange_", smallAttackRange_);
  read("mediumAttackRange_", mediumAttackRange_);
  read("largeAttackRange_", largeAttackRange_);
  read("bigAttackRange_", bigAttackRange_);
}

}  // namespace Vask
