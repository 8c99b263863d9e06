#pragma once

#include "battle/modes/WaveTableMode.h"

namespace Vask {

/// General and history stages. The last wave is a boss on each lane, and the stage is won when both are done.
class BattleGameModeStage final : public RepeatingWaveMode {
 public:
  void StartBattle(int stageWaveId) override;
  using RepeatingWaveMode::SpawnEnemy;
  void SpawnEnemy(PlayerState side, bool bFastUnit) override;
  void SpawnEnemyByBoss(PlayerState side, int unitClass, bool bFastEnemy) override;
  void SetBossCompleted(bool bPlayer) override;

 private:
  /// How a general stage's earlier plays, or a history stage's difficulty, strengthen the enemies.
  struct Hardship {
    int addedHp = 0;
    int hpFactor = 1;         ///< the boss is spared it
    int slowdownPercent = 0;  ///< below 0 they are faster
    int criticalRateDown = 0;
    int criticalDamageDown = 0;
    int antiDebuffRate = 0;
  };

  static Hardship GeneralStageHardship(int bossGeneralId);
  static Hardship HistoryStageHardship();
  GeneralData Harden(GeneralData record, EnemyType type) const;

  /// The general of the middle bosses and the bosses.
  const GeneralEntity& BossGeneral() const;
  void SpawnMiddleBossEnemy(PlayerState side) override;
  void SpawnBossEnemy(PlayerState side) override;
  void BeginLastWave() override { BeginBossPhase(); }
  bool GrowsHp(int ruleType) const override { return ruleType == 1; }
  float HpGrowthFactor() const override;

  Hardship hardship_;
};

}  // namespace Vask
