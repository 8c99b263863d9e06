/*
 * Spawns the enemies of nation battles. The base class's coroutine calls the spawn methods, which
 * take the general that the wave lists for the current step, scale speed and HP, and hand the
 * record to ApplyRule, where the occupy and suppress modes add the rule of the region. There is no
 * boss phase: reaching the last wave wins at once.
 */
#include "battle/modes/NationModes.h"

#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/BattleSetting.h"
#include "core/DataMgr.h"
#include "core/records/GeneralData.h"

namespace Vask {
namespace {

constexpr float kMinSpeed = 0.1f;
constexpr int kWavesPerSpeedStep = 10;
constexpr float kSpeedStep = 0.1f;
constexpr int kImmuneToDebuffs = 100;
/// The waves after which the Yellow Turbans rise in earnest.
constexpr int kWavesBeforeUprising = 10;

}  // namespace

void NationMode::BeginLastWave() { BattleMainMgr::Instance()->GameOver(true); }

float NationMode::HpGrowthFactor() const { return DataMgr::Instance().battleInfo_g.historyStageNextEnemyFactor; }

// After a wave's last step spawnIndex_ equals the list's size until the interval has passed. The
// clamp gives a spawn in that time the last general: with 5 entries, index 5 reads entry 4. The
// list must hold at least one entry.
const GeneralEntity* NationMode::GeneralOfStep() const {
  const auto& generalIds = currentWaveEnemyInfo_->enemyGeneralIdList_;
  return FindGeneral(generalIds[std::min<size_t>(spawnIndex_, generalIds.size() - 1)]);
}

void NationMode::SpawnEnemy(PlayerState side, bool bFastUnit) {
  if (currentWaveEnemyInfo_ == nullptr) return;
  const int number = NextNumber();
  const GeneralEntity* general = GeneralOfStep();
  if (general == nullptr) return;

  const int drawnClass = DrawEnemyClass();
  // Whole division makes this a staircase: waves 0 to 9 give 0 steps and wave 25 gives 2. With a
  // moveSpeedUpValue_ of 0.5, wave 25 multiplies the speed by 1.5 * 1.2 = 1.8.
  const int speedSteps = totalWaveIndex_ / kWavesPerSpeedStep;
  const float speed = EnemySpeed(bFastUnit) * (1 + currentWaveInfo_->moveSpeedUpValue_) *
                      (1 + kSpeedStep * static_cast<float>(speedSteps));
  GeneralData record = MakeRecord(*general, bFastUnit ? EnemyClass::Fast : drawnClass, spawnEnemyHp_, speed);
  ApplyRule(record, EnemyType::Normal);
  // The floor comes after the rule, so a doubled speed is judged by its final value: 0.04 becomes
  // 0.08 and is then raised to 0.1.
  record.moveSpeed_ = std::max(record.moveSpeed_, kMinSpeed);
  PlaceEnemy(side, number, record);
}

void NationMode::SpawnMiddleBossEnemy(PlayerState side) {
  const int number = NextNumber();
  const GeneralEntity* general = GeneralOfStep();
  if (general == nullptr) return;

  // What hurries the others slows the middle boss.
  const float speed = BattleSetting::Instance()->pvpMiddleBossMoveSpeed_ * (1 - currentWaveInfo_->moveSpeedUpValue_);
  const std::int64_t hp = std::int64_t{spawnEnemyHp_} * DataMgr::SPAWN_HP_FACTOR_MIDDLE_BOSS;
  // A moveSpeedUpValue_ of 0.2 leaves 0.8 of the speed, and one of 1 or more would stop or reverse
  // the middle boss without the floor. It can precede the rule because neither rule changes a
  // middle boss's speed.
  GeneralData record = MakeRecord(*general, hp, std::max(speed, kMinSpeed));
  ApplyRule(record, EnemyType::MiddleBoss);
  PlaceMiddleBoss(side, number, record);
}

void BattleGameModeNationOccupy::ApplyRule(GeneralData& record, EnemyType type) const {
  const int region = DataMgr::Instance().nationOccupyInfo_g.currentBattleRegion_;
  // The class in the record decides, not the flag passed to SpawnEnemy. Middle bosses are left out
  // here, but the debuff rate below reaches them too.
  const bool fast = type == EnemyType::Normal && record.generalInfo->unitClass == EnemyClass::Fast;
  if (region == OccupyRegion::YangJu && fast) record.moveSpeed_ *= 2;
  if (region == OccupyRegion::KyoJu) record.antiDebuffRate_ = kImmuneToDebuffs;
}

void BattleGameModeNationSuppress::ApplyRule(GeneralData& record, EnemyType type) const {
  if (type != EnemyType::Normal) return;
  int& unitClass = record.generalInfo->unitClass;
  switch (DataMgr::Instance().nationSuppressInfo_g.currentBattleRegion_) {
    case SuppressRegion::HyangGun:
      // The first ten waves, 0 to 9, pass unchanged. At wave 10 the doubling meets the first speed
      // step, so the two together give 1.1 * 2 = 2.2.
      if (totalWaveIndex_ < kWavesBeforeUprising) break;
      record.moveSpeed_ *= 2;
      record.hp_ *= 2;
      break;
    case SuppressRegion::OHwan:
      // The speed was worked out before this change of class, so only the doubling below affects
      // it.
      unitClass = EnemyClass::Fast;
      record.moveSpeed_ *= 2;
      break;
    case SuppressRegion::SanWol:
      unitClass = EnemyClass::First;
      record.hp_ *= 2;
      break;
    case SuppressRegion::KangJuk: unitClass = EnemyClass::Last; break;
    default: break;
  }
}

}  // namespace Vask
