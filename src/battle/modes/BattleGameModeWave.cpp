/*
 * Runs the co-operative battle as a chain of wave records. WaveCoroutine plays the current record
 * step by step, and FinishWave counts it and picks the next one from its waveEndType_. A record of
 * bosses ends the coroutine; SetBossCompleted takes over when both are done, and FollowBosses
 * starts a new coroutine or wins the battle. spawnIndex_, bBossAppearCompleted and spawnEnemyHp_
 * carry the progress between these parts.
 */
#include "battle/modes/BattleGameModeWave.h"

#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/BattleSetting.h"
#include "core/DataMgr.h"
#include "core/records/GeneralData.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"

namespace Vask {
namespace {

/// The values of a record's `waveEndType_`.
enum Ending : int { kNextRecord, kFirstRecord, kVictory };

constexpr float kSpeedBonusPerWave = 0.005f;
// Reached after 80 waves, as 80 * 0.005 = 0.4.
constexpr float kMaxSpeedBonus = 0.4f;

}  // namespace

void BattleGameModeWave::StartBattle(int stageWaveId) {
  bStart_ = true;
  ShowWaveCnt(0);
  // When a row is missing, no coroutine starts and no enemy comes, but the play is still reported
  // below.
  if (LoadStage(stageWaveId) && LoadEnemies()) {
    spawnEnemyHp_ = currentWaveInfo_->startHp_;
    StartRoutine(WaveCoroutine());
  }
  BattleMainMgr::ReportMission(MissionType::CoopPlayCnt);
}

Routine BattleGameModeWave::WaveCoroutine() {
  while (true) {
    // An index of 0 marks the start of a record, so the long delay comes once and later steps wait
    // just the interval.
    if (spawnIndex_ == 0) co_await Seconds(currentStageWaveInfo_->waveDelayTime_);
    // The exchange sets the flag as it reads it, so a record's bosses come once and not at each
    // spawn step. FollowRecord clears it for the next record.
    if (!std::exchange(bBossAppearCompleted, true)) {
      if (currentWaveInfo_->bossType_ == WaveInfo::kBosses) co_return BeginBossPhase();
      if (currentWaveInfo_->bossType_ == WaveInfo::kMiddleBosses) {
        for (const PlayerState side : kBothSides) SpawnMiddleBossEnemy(side);
      }
    }
    // The increase is added before the pair comes, so a record with startHp_ 100 and increaseHp_
    // 10 opens with 110, then 120.
    spawnEnemyHp_ = SaturatingAdd(spawnEnemyHp_, currentWaveInfo_->increaseHp_);
    SpawnPair();
    co_await Seconds(currentStageWaveInfo_->waveIntervalTime_);
    if (!IsWaveOver()) continue;

    BattleMainMgr::ReportMission(MissionType::CoopWaveReach);
    // Tested before FinishWave, so the winning wave is reported as reached but neither raises
    // totalWaveIndex_ nor fires roundEnded.
    if (currentWaveInfo_->waveEndType_ == kVictory) break;
    if (!FinishWave()) co_return;
    // FollowRecord has set the index to 0 if a new record begins, and its HP then starts afresh.
    // Otherwise the HP keeps growing.
    if (spawnIndex_ == 0) spawnEnemyHp_ = currentWaveInfo_->startHp_;
  }
  co_await NextFrame();
  BattleMainMgr::Instance()->GameOver(true);
}

// The count goes up before roundEnded fires, and the record changes after it, so listeners see the
// new wave number together with the old record. An ending that does not move on leaves record and
// spawnIndex_ untouched.
bool BattleGameModeWave::FinishWave() {
  ++totalWaveIndex_;
  ShowWaveCnt(0);
  roundEnded.Raise();
  if (!MovesOn(currentWaveInfo_->waveEndType_)) return true;
  FollowRecord();
  return LoadEnemies();
}

bool BattleGameModeWave::MovesOn(int ending) { return ending == kNextRecord || ending == kFirstRecord; }

void BattleGameModeWave::FollowRecord() {
  const std::vector<WaveInfo>& records = currentStageWaveInfo_->waveList_;
  // With three records, kNextRecord at index 1 leads to 2. At index 2 it gives 3, which is past
  // the end, so it is logged and the first record plays again.
  waveIndex_ = currentWaveInfo_->waveEndType_ == kNextRecord ? waveIndex_ + 1 : 0;
  if (waveIndex_ == records.size()) {
    Log::Error("The waves of {} run off their end; they start over", currentStageWaveInfo_->id_);
    waveIndex_ = 0;
  }
  currentWaveInfo_ = &records[waveIndex_];
  bBossAppearCompleted = false;
  spawnIndex_ = 0;
}

void BattleGameModeWave::SetBossCompleted(bool bPlayer) {
  // bBossState_ is cleared as soon as both bosses are done, so a further call cannot follow the
  // record a second time.
  if (!bStart_ || !bBossState_ || !MarkBossCompleted(bPlayer)) return;
  bBossState_ = false;
  BattleMainMgr::ReportMission(MissionType::CoopBossClearCnt);
  ReleaseSilencedUnits();
  FollowBosses();
}

void BattleGameModeWave::FollowBosses() {
  if (currentWaveInfo_->waveEndType_ == kVictory) return BattleMainMgr::Instance()->GameOver(true);
  // The HP goes on from where the wave before the bosses left it.
  if (FinishWave()) StartRoutine(WaveCoroutine());
}

void BattleGameModeWave::SpawnEnemy(PlayerState side, bool bFastUnit) {
  if (currentWaveEnemyInfo_ == nullptr) return;
  const int number = NextNumber();
  const GeneralEntity* general = DataMgr::Instance().GetCoopEnemy();
  if (general == nullptr) return;
  const int unitClass = bFastUnit ? EnemyClass::Fast : DrawEnemyClass();
  // The bonus is added to the speed, not multiplied: after 20 waves it is 0.1. Enemies that a boss
  // calls in through SpawnEnemyByBoss go without it.
  const float speedBonus = std::min(static_cast<float>(totalWaveIndex_) * kSpeedBonusPerWave, kMaxSpeedBonus);
  PlaceEnemy(side, number, MakeRecord(*general, unitClass, spawnEnemyHp_, EnemySpeed(bFastUnit) + speedBonus));
}

void BattleGameModeWave::SpawnEnemyByBoss(PlayerState side, int unitClass, bool bFastEnemy) {
  if (currentWaveEnemyInfo_ == nullptr) return;
  const int number = NextNumber();
  const GeneralEntity* general = DataMgr::Instance().GetCoopEnemy();
  if (general == nullptr) return;
  PlaceEnemy(side, number,
             MakeRecord(*general, bFastEnemy ? EnemyClass::Fast : unitClass, spawnEnemyHp_, EnemySpeed(bFastEnemy)));
}

void BattleGameModeWave::SpawnMiddleBossEnemy(PlayerState side) {
  const int number = NextNumber();
  const GeneralEntity* general = FindGeneral(currentWaveEnemyInfo_->bossGeneralId_);
  if (general == nullptr) return;
  // Middle bosses come before the step's increaseHp_ is added, so this is a multiple of the HP as
  // it stood until then.
  const std::int64_t hp = std::int64_t{spawnEnemyHp_} * DataMgr::SPAWN_HP_FACTOR_MIDDLE_BOSS;
  PlaceMiddleBoss(side, number, MakeRecord(*general, hp, BattleSetting::Instance()->pvpMiddleBossMoveSpeed_));
}

// The table check gives a record that opens with bosses its boss in the boss and the general table.
void BattleGameModeWave::SpawnBossEnemy(PlayerState side) {
  const int number = NextNumber();
  const int id = currentWaveEnemyInfo_->bossGeneralId_;
  const GeneralEntity& general = *DataMgr::Instance().GetGeneral(id);
  const float speed = BattleSetting::Instance()->pvpBossMoveSpeed_;
  // A boss has its own HP in the enemy row, independent of spawnEnemyHp_.
  PlaceBoss(side, number, MakeRecord(general, currentWaveEnemyInfo_->bossGeneralHp_, speed),
            *DataMgr::Instance().GetBoss(id));
}

}  // namespace Vask
