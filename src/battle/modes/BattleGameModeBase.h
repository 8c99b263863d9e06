#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/BattleTypes.h"
#include "battle/modes/SpawnQueues.h"
#include "core/Prelude.h"
#include "engine/layout/Template.h"

struct BossEntity;
struct GeneralEntity;

namespace Vask {

class BossEnemyControl;
class MiddleBossEnemyControl;
class StageEnemyControl;
struct GeneralData;

/// The rules by which enemies come in one kind of battle. The rest of the battle drives the current mode through these
/// operations and never asks which it is; one that a mode has no use for does nothing.
class BattleGameModeBase : public Component {
 public:
  void Bind(Binder& layout) override;
  /// Lets the hatched enemies in during a boss phase.
  void OnFixedStep() override;

  virtual void StartBattle(int /*stageWaveId*/) {}
  virtual void EndBattle() {}
  /// Raised at the end of each round or wave, once its deeds are counted.
  Event<> roundEnded;
  /// The SP that a board gains when an enemy of its own is killed or gets through.
  virtual int GetGainSp(EnemyType) const { return 0; }
  virtual int GetRoundIndex() const { return 0; }

  // Spawning
  virtual void SpawnEnemy(PlayerState, bool /*bFastUnit*/) {}
  virtual void SpawnEnemy(PlayerState, int /*unitClass*/, bool /*bFastEnemy*/) {}
  virtual void SpawnEnemyByBoss(PlayerState, int /*unitClass*/, bool /*bFastEnemy*/) {}
  virtual void SpawnMiddleBossEnemy(PlayerState) {}

  // Enemies that wait their turn: those passed on from the other board, and those that a boss hatches
  virtual void CreateSendingPvpEnemyForPlayer(int /*unitClass*/) {}
  virtual void CreateSendingPvpEnemyForNetPlayer(int /*unitClass*/) {}
  void CreateEnemyByBossForPlayer(int unitClass) { hatched_.Add(PlayerState::PlayMine, unitClass); }
  void CreateEnemyByBossForNetPlayer(int unitClass) { hatched_.Add(PlayerState::NetPlayer, unitClass); }
  /// The boss of the local board (`bPlayer`) or of the second is dead or through.
  virtual void SetBossCompleted(bool /*bPlayer*/) {}

  // The peer's spawns, when their commands fall due
  virtual void SyncSpawnMiddleBossEnemy(PlayerState, int /*enemyIndex*/) {}
  virtual void SyncSpawnEnemy(PlayerState, int /*unitClass*/, bool /*bFastEnemy*/, int /*enemyIndex*/,
                              int /*deckIndex*/) {}
  virtual void SyncSpawnEnemyByBoss(PlayerState, int /*unitClass*/, bool /*bFastEnemy*/, int /*enemyIndex*/,
                                    int /*deckIndex*/) {}

  // The peer's messages
  virtual void SyncStartNewRound() {}
  virtual void SyncRoundTime(int /*roundTime*/) {}
  virtual void OnRPCSyncMiddleBossEnemySpwan(int /*frameIndex*/, int /*enemyIndex*/) {}
  virtual void OnRPCSyncEnemySpwanByBoss(int /*frameIndex*/, int /*enemyIndex*/, int /*unitClass*/, bool /*bFastEnemy*/,
                                         int /*deckIndex*/) {}
  virtual void OnRPCSyncEnemySpwan(int /*frameIndex*/, int /*enemyIndex*/, int /*unitClass*/, bool /*bFastEnemy*/,
                                   int /*deckIndex*/) {}
  virtual void OnRPCSyncEnemyDie(int /*frameIndex*/, int /*enemyIndex*/, int /*unitClass*/) {}
  virtual void OnRPCSyncBossSkillSilent(int /*frameIndex*/, int /*unitTurretIndex*/) {}
  virtual void OnRPCSyncBossSkillMeteor(int /*frameIndex*/, int /*unitTurretIndex*/) {}
  virtual void OnRPCSyncBossSkillAuthority(int /*frameIndex*/, std::span<const int> /*unitTurretIndex*/,
                                           std::span<const int> /*deckIndex*/) {}
  virtual void OnRPCSyncBossSkillRoar(int /*frameIndex*/, std::span<const int> /*unitTurretIndex*/) {}

  /// Each puts an enemy with that number and record at a side's entrance and on its board's list.
  StageEnemyControl& PlaceEnemy(PlayerState side, int number, const GeneralData& record);
  MiddleBossEnemyControl& PlaceMiddleBoss(PlayerState side, int number, const GeneralData& record);
  BossEnemyControl& PlaceBoss(PlayerState side, int number, const GeneralData& record, const BossEntity& boss);

  bool bStart_ = false;
  int totalWaveIndex_ = 0;  ///< waves completed
  bool bBossState_ = false;
  bool bBossAppearState_ = false;  ///< a boss is making its entrance, and the battle holds its breath
  int enemyIndex_ = 0;             ///< the number of the last enemy that this client spawned

 protected:
  /// An enemy of a general, whose row keeps the class for the enemy and the peer to read.
  static GeneralData MakeRecord(const GeneralEntity& general, int unitClass, std::int64_t hp, float speed);
  static GeneralData MakeRecord(const GeneralEntity& general, std::int64_t hp, float speed);
  /// Null, and a line in the log, when the table lacks the row.
  static const GeneralEntity* FindGeneral(int id);
  static const BossEntity* FindBoss(int id);
  /// The plain or the fast speed of a normal enemy.
  static float EnemySpeed(bool fast);
  static int DrawEnemyClass();
  static int DrawBossId();
  /// Lifts every silence on both boards.
  static void ReleaseSilencedUnits();

  /// The next enemy's number.
  int NextNumber() { return ++enemyIndex_; }
  /// Sounds the horn and sends a boss onto each board.
  void BeginBossPhase();
  virtual void SpawnBossEnemy(PlayerState) {}
  /// Notes that a side's boss is done, and answers whether both are.
  bool MarkBossCompleted(bool bPlayer);

  SpawnQueues hatched_;
  bool bPlayerBossCompleted = false;
  bool bNetPlayerBossCompleted = false;

 private:
  template <class Enemy>
  Enemy& Create(const Template& prefab, const Node& entrance, int number);

  Template enemyPrefab_;
  Template enemyBossPrefab_;
  Template enemyMiddleBossPrefab_;
  std::array<Ref<Node>, 2> spawnPoint_;
  std::array<Ref<Node>, 2> bossSpawnPoint_;
  Ref<Node> enemyRoot_;
};

}  // namespace Vask
