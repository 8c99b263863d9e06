#pragma once

#include "battle/modes/BattleGameModeBase.h"
#include "core/tables/StageRows.h"

namespace Vask {

/// A mode whose enemies come from the wave table, onto both lanes at once.
class WaveTableMode : public BattleGameModeBase {
 public:
  void EndBattle() override;
  int GetGainSp(EnemyType type) const override;

  int spawnIndex_ = 0;    ///< spawn steps done in this wave
  int spawnEnemyHp_ = 0;  ///< of the latest normal enemy

 protected:
  /// A middle boss is worth so many normal enemies in SP, and a boss twice that.
  explicit WaveTableMode(int middleBossSpFactor) : middleBossSpFactor_(middleBossSpFactor) {}

  /// Takes a stage's waves and their first record. False, and a line in the log, when it has none.
  bool LoadStage(int stageWaveId);
  /// Takes the enemies of the current record. False, and a line in the log, when the table lacks them.
  bool LoadEnemies();
  /// One spawn step: a normal enemy on each lane.
  void SpawnPair();
  bool IsWaveOver() const { return spawnIndex_ == std::ssize(currentWaveEnemyInfo_->enemyGeneralIdList_); }
  void ShowWaveCnt(int maxWaveCnt) const;

  const StageWaveInfo* currentStageWaveInfo_ = nullptr;
  const WaveInfo* currentWaveInfo_ = nullptr;
  const WaveEnemyInfo* currentWaveEnemyInfo_ = nullptr;

 private:
  int middleBossSpFactor_;
};

/// Plays one wave record again and again with growing HP and a middle boss every few waves, up to its last wave.
class RepeatingWaveMode : public WaveTableMode {
 public:
  /// The HP of a spawn step's enemies, after those with `prevHp`.
  int GetEnemyHpBySpawn(const WaveInfo& waveInfo, int prevHp, int spawnIndex) const;

 protected:
  RepeatingWaveMode() : WaveTableMode(kMiddleBossSpFactor) {}

  /// False when a row is missing; then no enemy comes.
  bool StartWaves(int stageWaveId);
  virtual void BeginLastWave() = 0;
  /// Whether the record's HP rule is the growing one; under any other, enemies have the least HP.
  virtual bool GrowsHp(int ruleType) const = 0;
  /// The share by which each step raises the HP, on top of the record's amount.
  virtual float HpGrowthFactor() const = 0;

 private:
  static constexpr int kMiddleBossSpFactor = 50;

  Routine WaveCoroutine();
  bool OpensWithMiddleBoss() const;
};

}  // namespace Vask
