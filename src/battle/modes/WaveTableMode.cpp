/*
 * Holds what the wave table modes share, from loading rows to spawning in pairs, and the loop of
 * the modes that repeat one record. StartWaves loads the stage, then its enemies, and starts the
 * coroutine only if both exist. Each pass of the coroutine waits, may bring middle bosses, spawns
 * a pair per listed enemy and counts the wave, until BeginLastWave hands over to the derived mode.
 */
#include "battle/modes/WaveTableMode.h"

#include <cmath>

#include "battle/BattleMainMgr.h"
#include "battle/ui/BattleUI.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"

namespace Vask {

void WaveTableMode::EndBattle() {
  bStart_ = false;
  StopRoutines();
}

int WaveTableMode::GetGainSp(EnemyType type) const {
  if (currentWaveEnemyInfo_ == nullptr) return 0;
  const int sp = currentWaveEnemyInfo_->gainSp_;
  if (type == EnemyType::Normal) return sp;
  // With a gainSp_ of 2 and a factor of 50, a middle boss gives 100 and a boss 200.
  return SaturatingMul(sp, type == EnemyType::Boss ? 2 * middleBossSpFactor_ : middleBossSpFactor_);
}

bool WaveTableMode::LoadStage(int stageWaveId) {
  currentStageWaveInfo_ = DataMgr::Instance().GetStageWaveInfo(stageWaveId);
  if (currentStageWaveInfo_ == nullptr || currentStageWaveInfo_->waveList_.empty()) {
    Log::Error("No enemy will come: the wave table has no waves for {}", stageWaveId);
    return false;
  }
  currentWaveInfo_ = &currentStageWaveInfo_->waveList_.front();
  return true;
}

bool WaveTableMode::LoadEnemies() {
  // Needs the record that LoadStage sets, so it must not run after a failed LoadStage.
  currentWaveEnemyInfo_ = DataMgr::Instance().GetWaveEnemyInfo(currentWaveInfo_->enemyId_);
  if (currentWaveEnemyInfo_ == nullptr) Log::Error("There are no wave enemies {}", currentWaveInfo_->enemyId_);
  return currentWaveEnemyInfo_ != nullptr;
}

void WaveTableMode::SpawnPair() {
  for (const PlayerState side : kBothSides) SpawnEnemy(side, false);
  // Raised after both lanes have spawned, so the two enemies of a pair see the same step.
  ++spawnIndex_;
}

void WaveTableMode::ShowWaveCnt(int maxWaveCnt) const {
  BattleMainMgr::Instance()->battleUI_->UpdateWaveCnt(totalWaveIndex_, maxWaveCnt);
}

bool RepeatingWaveMode::StartWaves(int stageWaveId) {
  bStart_ = true;
  if (!LoadStage(stageWaveId)) return false;
  ShowWaveCnt(currentWaveInfo_->waveCnt_);
  if (!LoadEnemies()) return false;
  StartRoutine(WaveCoroutine());
  return true;
}

Routine RepeatingWaveMode::WaveCoroutine() {
  while (true) {
    co_await Seconds(currentStageWaveInfo_->waveDelayTime_);
    // The last wave is announced but not played here: with a waveCnt_ of 10 the loop breaks at
    // index 9, after the delay.
    if (totalWaveIndex_ + 1 == currentWaveInfo_->waveCnt_) break;
    if (OpensWithMiddleBoss()) {
      for (const PlayerState side : kBothSides) SpawnMiddleBossEnemy(side);
    }
    while (!IsWaveOver()) {
      spawnEnemyHp_ = GetEnemyHpBySpawn(*currentWaveInfo_, spawnEnemyHp_, spawnIndex_);
      SpawnPair();
      co_await Seconds(currentStageWaveInfo_->waveIntervalTime_);
    }
    spawnIndex_ = 0;
    ++totalWaveIndex_;
    ShowWaveCnt(currentWaveInfo_->waveCnt_);
    roundEnded.Raise();
  }
  BeginLastWave();
}

bool RepeatingWaveMode::OpensWithMiddleBoss() const {
  const int period = currentWaveInfo_->middleBossSpawnCnt_;
  // A period of 5 picks indices 4, 9 and 14. The first wave never has a middle boss, even with a
  // period of 1, and a period of 0 is ruled out before the division.
  return period > 0 && totalWaveIndex_ >= 1 && (totalWaveIndex_ + 1) % period == 0;
}

// The battle's first step takes startHp_, and a later wave opens with the HP the last one ended
// on. Other steps grow: from 200, a factor of 0.1 and an increaseHp_ of 5 give 20 + 200 + 5 = 225.
// The sum is made in double, so a huge value is clamped by the cast and does not overflow.
int RepeatingWaveMode::GetEnemyHpBySpawn(const WaveInfo& waveInfo, int prevHp, int spawnIndex) const {
  if (!GrowsHp(waveInfo.ruleType_)) return 0;
  if (prevHp == 0) return waveInfo.startHp_;
  if (spawnIndex == 0) return prevHp;
  const double growth = HpGrowthFactor() * static_cast<float>(prevHp);
  return SaturatingCast<int>(std::nearbyint(growth + prevHp + waveInfo.increaseHp_));
}

}  // namespace Vask
