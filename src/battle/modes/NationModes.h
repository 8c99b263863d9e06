#pragma once

#include "battle/modes/WaveTableMode.h"

namespace Vask {

/// A nation battle: a run for survival without bosses, won when its last wave begins. The place where it is fought
/// adds a rule to the enemies.
class NationMode : public RepeatingWaveMode {
 public:
  void StartBattle(int stageWaveId) override { StartWaves(stageWaveId); }
  using RepeatingWaveMode::SpawnEnemy;
  void SpawnEnemy(PlayerState side, bool bFastUnit) override;

 protected:
  /// Applies the rule of the place to a normal enemy or a middle boss.
  virtual void ApplyRule(GeneralData& record, EnemyType type) const = 0;

 private:
  void SpawnMiddleBossEnemy(PlayerState side) override;
  void BeginLastWave() override;
  bool GrowsHp(int ruleType) const override { return ruleType >= 1 && ruleType <= 3; }
  float HpGrowthFactor() const override;
  const GeneralEntity* GeneralOfStep() const;
};

/// The fight for a region.
class BattleGameModeNationOccupy final : public NationMode {
  void ApplyRule(GeneralData& record, EnemyType type) const override;
};

/// The fight against a revolt.
class BattleGameModeNationSuppress final : public NationMode {
  void ApplyRule(GeneralData& record, EnemyType type) const override;
};

}  // namespace Vask
