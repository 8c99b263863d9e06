/*
 * Puts enemies onto the boards for the modes built on it and keeps the state of a boss phase. A
 * mode finds a general, makes a record from it and hands that to a Place method, which creates the
 * enemy at its side's entrance and lists it on that side's board. BeginBossPhase opens the phase,
 * OnFixedStep then lets hatched enemies in, and MarkBossCompleted gathers the end of each boss.
 * The draws share one generator, so an added or dropped draw shifts those after it.
 */
#include "battle/modes/BattleGameModeBase.h"

#include "battle/BattleSetting.h"
#include "board/Board.h"
#include "board/Turret.h"
#include "board/enemies/BossEnemyControl.h"
#include "board/enemies/MiddleBossEnemyControl.h"
#include "board/enemies/StageEnemyControl.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr int kBossSound = 20008;

}  // namespace

void BattleGameModeBase::Bind(Binder& layout) {
  layout.Field("enemyPrefab_", enemyPrefab_);
  layout.Field("enemyBossPrefab_", enemyBossPrefab_);
  layout.Field("enemyMiddleBossPrefab_", enemyMiddleBossPrefab_);
  layout.Field("spawnPoint_", spawnPoint_);
  layout.Field("bossSpawnPoint_", bossSpawnPoint_);
  layout.Field("enemyRoot_", enemyRoot_);
}

void BattleGameModeBase::OnFixedStep() {
  // Enemies hatched outside a boss phase stay queued until one is on.
  if (!bStart_ || !bBossState_) return;
  // The queue hands back only side and class, so the fast flag is derived from the class here.
  hatched_.Step(BattleSetting::Instance()->bossCreateEnemySpawnMinTime_, [this](PlayerState side, int unitClass) {
    SpawnEnemyByBoss(side, unitClass, unitClass == EnemyClass::Fast);
  });
}

template <class Enemy>
Enemy& BattleGameModeBase::Create(const Template& prefab, const Node& entrance, int number) {
  Enemy& enemy = prefab.Instantiate<Enemy>(*enemyRoot_);
  enemy.GetNode().SetPosition(entrance.WorldPosition());
  // Set before the callers run SetUnitData and AddEnemy, so that both meet an enemy that already
  // has its number.
  enemy.enemyIndex = number;
  return enemy;
}

StageEnemyControl& BattleGameModeBase::PlaceEnemy(PlayerState side, int number, const GeneralData& record) {
  auto& enemy = Create<StageEnemyControl>(enemyPrefab_, *spawnPoint_[IndexOf(side)], number);
  enemy.SetUnitData(record, IsNet(side));
  Board::Of(side).AddEnemy(&enemy);
  return enemy;
}

MiddleBossEnemyControl& BattleGameModeBase::PlaceMiddleBoss(PlayerState side, int number, const GeneralData& record) {
  auto& enemy = Create<MiddleBossEnemyControl>(enemyMiddleBossPrefab_, *spawnPoint_[IndexOf(side)], number);
  enemy.SetUnitData(record, IsNet(side));
  Board::Of(side).AddEnemy(&enemy);
  return enemy;
}

BossEnemyControl& BattleGameModeBase::PlaceBoss(PlayerState side, int number, const GeneralData& record,
                                                const BossEntity& boss) {
  auto& enemy = Create<BossEnemyControl>(enemyBossPrefab_, *bossSpawnPoint_[IndexOf(side)], number);
  enemy.SetUnitData(boss, record, IsNet(side));
  Board::Of(side).AddEnemy(&enemy);
  return enemy;
}

GeneralData BattleGameModeBase::MakeRecord(const GeneralEntity& general, int unitClass, std::int64_t hp, float speed) {
  // The class goes into the general's shared row, not into the record: the next record made for
  // the same general with another class replaces it for both.
  general.unitClass = unitClass;
  return MakeRecord(general, hp, speed);
}

GeneralData BattleGameModeBase::MakeRecord(const GeneralEntity& general, std::int64_t hp, float speed) {
  // The record only points at the general, whose row must therefore outlive it.
  return {.generalInfo = &general, .hp_ = hp, .moveSpeed_ = speed};
}

const GeneralEntity* BattleGameModeBase::FindGeneral(int id) {
  const GeneralEntity* general = DataMgr::Instance().GetGeneral(id);
  if (general == nullptr) Log::Error("An enemy stays away: there is no general {}", id);
  return general;
}

const BossEntity* BattleGameModeBase::FindBoss(int id) {
  const BossEntity* boss = DataMgr::Instance().GetBoss(id);
  if (boss == nullptr) Log::Error("There is no boss {}", id);
  return boss;
}

float BattleGameModeBase::EnemySpeed(bool fast) {
  const BattleSetting& setting = *BattleSetting::Instance();
  return fast ? setting.pvpFastEnemyMoveSpeed_ : setting.pvpEnemyMoveSpeed_;
}

// Range leaves out its upper bound, hence the + 1 here and in DrawBossId, which yields 1 to
// kDrawnCount.
int BattleGameModeBase::DrawEnemyClass() { return Random::Game().Range(EnemyClass::First, EnemyClass::Last + 1); }

int BattleGameModeBase::DrawBossId() { return Random::Game().Range(1, BossEntity::kDrawnCount + 1); }

void BattleGameModeBase::ReleaseSilencedUnits() {
  for (const PlayerState side : kBothSides) {
    for (Turret* unit : Board::Of(side).buildedUnitTurrets) {
      if (unit != nullptr && unit->bSilent_) unit->SetSilent(false);
    }
  }
}

void BattleGameModeBase::BeginBossPhase() {
  PlaySound(kBossSound);
  // The bosses come before the flags are cleared and the phase is on, so an override of
  // SpawnBossEnemy still sees bBossState_ false, and a completion that it marked would be lost.
  for (const PlayerState side : kBothSides) SpawnBossEnemy(side);
  bPlayerBossCompleted = bNetPlayerBossCompleted = false;
  bBossState_ = true;
}

bool BattleGameModeBase::MarkBossCompleted(bool bPlayer) {
  (bPlayer ? bPlayerBossCompleted : bNetPlayerBossCompleted) = true;
  // The sides may finish in either order: the first call answers false, the other side's true. The
  // flags stay set until the next phase or until a mode clears them.
  return bPlayerBossCompleted && bNetPlayerBossCompleted;
}

}  // namespace Vask
