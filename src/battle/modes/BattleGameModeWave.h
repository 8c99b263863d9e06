#pragma once

#include "battle/modes/WaveTableMode.h"

namespace Vask {

/// The co-operative battle. It plays a stage's wave records one after another; each may open with middle bosses or be
/// a pair of bosses, and says what follows it.
class BattleGameModeWave final : public WaveTableMode {
 public:
  BattleGameModeWave() : WaveTableMode(kMiddleBossSpFactor) {}

  void StartBattle(int stageWaveId) override;
  using WaveTableMode::SpawnEnemy;
  void SpawnEnemy(PlayerState side, bool bFastUnit) override;
  void SpawnEnemyByBoss(PlayerState side, int unitClass, bool bFastEnemy) override;
  void SetBossCompleted(bool bPlayer) override;

 private:
  static constexpr int kMiddleBossSpFactor = 5;

  Routine WaveCoroutine();
  /// Counts the wave and moves to the record that follows it. False when that has no enemies.
  bool FinishWave();
  /// Whether a record with this ending is followed by another.
  static bool MovesOn(int ending);
  /// Moves to the record that follows the current one.
  void FollowRecord();
  /// Goes on as the current record says once its bosses are done.
  void FollowBosses();
  void SpawnMiddleBossEnemy(PlayerState side) override;
  void SpawnBossEnemy(PlayerState side) override;

  size_t waveIndex_ = 0;              ///< of the current record
  bool bBossAppearCompleted = false;  ///< its middle bosses or bosses have come
};

}  // namespace Vask
