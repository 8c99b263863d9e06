#pragma once

#include <array>
#include <cstdint>

#include "battle/modes/BattleGameModeBase.h"

namespace Vask {

/// The duel. In each round both boards get the same enemies, and every enemy that leaves one board enters the other; a
/// boss on each closes the round. Online, the second board's enemies come from the peer's messages instead.
class BattleGameModePvp final : public BattleGameModeBase {
 public:
  void OnStart() override;
  void OnFixedStep() override;

  void StartBattle(int stageWaveId) override;
  void EndBattle() override;
  int GetGainSp(EnemyType type) const override;
  int GetRoundIndex() const override { return roundIndex_; }

  using BattleGameModeBase::SpawnEnemy;
  /// The class is drawn anew, here and in the other spawns that are given one.
  void SpawnEnemy(PlayerState side, int unitClass, bool bFastEnemy) override;
  void SpawnEnemyByBoss(PlayerState side, int unitClass, bool bFastEnemy) override;
  void SpawnMiddleBossEnemy(PlayerState side) override;
  void CreateSendingPvpEnemyForPlayer(int unitClass) override { passedOn_.Add(PlayerState::PlayMine, unitClass); }
  void CreateSendingPvpEnemyForNetPlayer(int unitClass) override { passedOn_.Add(PlayerState::NetPlayer, unitClass); }
  void SetBossCompleted(bool bPlayer) override;

  void SyncSpawnMiddleBossEnemy(PlayerState side, int enemyIndex) override;
  void SyncSpawnEnemy(PlayerState side, int unitClass, bool bFastEnemy, int enemyIndex, int deckIndex) override;
  void SyncSpawnEnemyByBoss(PlayerState side, int unitClass, bool bFastEnemy, int enemyIndex, int deckIndex) override;

  void SyncStartNewRound() override;
  void SyncRoundTime(int roundTime) override;
  void OnRPCSyncMiddleBossEnemySpwan(int frameIndex, int enemyIndex) override;
  void OnRPCSyncEnemySpwanByBoss(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy,
                                 int deckIndex) override;
  void OnRPCSyncEnemySpwan(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy, int deckIndex) override;
  void OnRPCSyncEnemyDie(int frameIndex, int enemyIndex, int unitClass) override;
  void OnRPCSyncBossSkillSilent(int frameIndex, int unitTurretIndex) override;
  void OnRPCSyncBossSkillMeteor(int frameIndex, int unitTurretIndex) override;
  void OnRPCSyncBossSkillAuthority(int frameIndex, std::span<const int> unitTurretIndex,
                                   std::span<const int> deckIndex) override;
  void OnRPCSyncBossSkillRoar(int frameIndex, std::span<const int> unitTurretIndex) override;

  int roundTime_ = 0;  ///< seconds left
  int roundIndex_ = 0;
  int spawnEnemyHp_ = 0;  ///< of the next normal enemy

 private:
  // A round
  void StartNewRound();
  Routine CountDown();
  Routine SpawnNormalEnemies();
  Routine SpawnMiddleBosses();
  Routine SpawnFastEnemies();
  Routine GrowEnemyHp();
  bool HasTimeToSpawn() const;
  void ShowRound() const;

  // Spawns
  /// Whether that side's enemies are the peer's to spawn.
  static bool IsMirrored(PlayerState side);
  /// Both answer null when the deck slot holds no general.
  const StageEnemyControl* AddRoundEnemy(PlayerState side, int number, int deckIndex, bool fast, float speedBonus);
  const StageEnemyControl* AddHatchedEnemy(PlayerState side, int number, int deckIndex, bool fast);
  const StageEnemyControl* AddEnemy(PlayerState side, int number, const GeneralEntity* general, bool fast,
                                    std::int64_t fullHp, float speedBonus);

  // The boss phase
  void EndRound();
  void SpawnBossEnemy(PlayerState side) override;
  void CheckBossClear();
  void GoGameOver();
  void ClearBossStage();
  void PickNextBoss();
  void ScheduleNextRound();
  void CancelNextRound();
  void ShowRandomBossUI();
  void ShowRandomBossRouletteUI();

  bool bBetweenRounds_ = false;
  SpawnQueues passedOn_;
  int enemyHpIncreaseValue_ = 0;            ///< the HP step of the rounds after the first
  Ref<BossEnemyControl> bossEnemyControl_;  ///< the boss spawned last, whose HP sets that of hatched enemies
  std::int64_t partingBossHp_ = 0;          ///< what that boss had when it left
};

}  // namespace Vask
