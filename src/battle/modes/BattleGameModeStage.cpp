/*
 * Plays a general or a history stage on the repeating waves of its base class. StartBattle loads
 * the wave rows and starts the coroutine, then works out one Hardship that holds for the whole
 * battle. The spawn methods share one path: take a number, find the general, build a record, pass
 * it through Harden and place it. Normal enemies get the growing spawnEnemyHp_, while middle
 * bosses and bosses look up theirs in the history stage row. SetBossCompleted ends the battle as
 * won.
 */
#include "battle/modes/BattleGameModeStage.h"

#include "battle/BattleMainMgr.h"
#include "battle/BattleSetting.h"
#include "core/DataMgr.h"
#include "core/records/GeneralData.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Vask {
namespace {

constexpr float kPercent = 0.01f;

bool IsGeneralStage() { return DataMgr::Instance().bStageGeneralMode_g; }

/// The first of the stage's generals leads it and never walks as a common enemy.
const GeneralEntity* DrawFollower() {
  // The entry can be null, in which case both callers spawn nothing.
  return BattleMainMgr::Instance()->enemyGeneralInfos_[Random::Game().Range(1, BattleMainMgr::kDeckSize)];
}

/// A general stage, too, has its bosses' HP in the history stage of its id.
std::int64_t StageHp(std::vector<int> StageStoryEntity::*column, std::int64_t fallback) {
  const DataMgr& data = DataMgr::Instance();
  const StageStoryEntity* stage = data.GetStageStory(data.stageId_g);
  // Just the first number of the column counts. A missing row or an empty column is logged and
  // gives the fallback, so the boss still comes.
  if (stage != nullptr && !(stage->*column).empty()) return (stage->*column).front();
  Log::Error("History stage {} gives no HP for a boss; it gets {}", data.stageId_g, fallback);
  return fallback;
}

}  // namespace

void BattleGameModeStage::StartBattle(int stageWaveId) {
  if (!StartWaves(stageWaveId)) return;
  const bool general = IsGeneralStage();
  // This has to follow a successful StartWaves, because bossGeneralId_ is read from the enemy row
  // loaded there. The coroutine awaits the wave delay before its first spawn, and Harden needs
  // hardship_ from then on.
  hardship_ = general ? GeneralStageHardship(currentWaveEnemyInfo_->bossGeneralId_) : HistoryStageHardship();
  BattleMainMgr::ReportMission(general ? MissionType::GeneralStagePlayCnt : MissionType::StoryStagePlayCnt);
}

BattleGameModeStage::Hardship BattleGameModeStage::GeneralStageHardship(int bossGeneralId) {
  const DataMgr& data = DataMgr::Instance();
  const auto entry = data.myInfo_g.myStageGeneralPlayCnt_.find(bossGeneralId);
  // With no count for this general the default Hardship leaves HP and speed as they are.
  if (entry == data.myInfo_g.myStageGeneralPlayCnt_.end()) return {};
  const int plays = entry->second;

  const auto& thresholds = data.battleInfo_g.generalStageAntiDebuffEnemyPlayCnt;
  const auto& rates = data.battleInfo_g.generalStageAntiDebuffEnemyRate;
  // The two thresholds split the plays into three bands. With thresholds 5 and 10, 4 plays give 0,
  // 7 plays give rates[0], and 10 plays give rates[1].
  return {.addedHp = DataMgr::GetGeneralStageEnemyHp(plays),
          .slowdownPercent = DataMgr::GetGeneralStageEnemyMoveSpeedUpRate(plays),
          .criticalRateDown = DataMgr::GetGeneralStageEnemyCriticalRateDown(plays),
          .criticalDamageDown = DataMgr::GetGeneralStageEnemyCriticalDamageDown(plays),
          .antiDebuffRate = plays < thresholds[0] ? 0 : rates[plays < thresholds[1] ? 0 : 1]};
}

BattleGameModeStage::Hardship BattleGameModeStage::HistoryStageHardship() {
  const DataMgr& data = DataMgr::Instance();
  // Difficulties count from 1 and the lists from 0, so difficulty 3 reads entry 2. Difficulty 0,
  // or one beyond the HP list, gives the defaults. The speed list is read at the same index, so it
  // must be as long as the HP list.
  const int step = data.stageHistoryDifficulty_g - 1;
  if (step < 0 || step >= std::ssize(data.battleInfo_g.HistoryStageUpgradeEnemyHpX)) return {};
  // The table holds the extra HP as a multiple of the base: 2 makes the factor 3, and 0 leaves it
  // at 1.
  return {.hpFactor = SaturatingAdd(1, data.battleInfo_g.HistoryStageUpgradeEnemyHpX[step]),
          .slowdownPercent = data.battleInfo_g.HistoryStageUpgradeEnemyMoveSpeedPercent[step]};
}

// Works on its own copy of the record. The added HP comes from general stages and the factor from
// history stages, so one battle never uses both. With a factor of 3, a middle boss of 1000 HP gets
// 3000, while a boss keeps its 1000.
GeneralData BattleGameModeStage::Harden(GeneralData record, EnemyType type) const {
  record.hp_ = SaturatingAdd(record.hp_, hardship_.addedHp);
  if (type != EnemyType::Boss) record.hp_ = SaturatingMul(record.hp_, hardship_.hpFactor);
  // The percentage is taken off, so 10 turns a speed of 2 into 1.8, and -10 turns it into 2.2.
  record.moveSpeed_ -= record.moveSpeed_ * static_cast<float>(hardship_.slowdownPercent) * kPercent;
  record.criticalRateDown_ = hardship_.criticalRateDown;
  record.criticalDamageDown_ = hardship_.criticalDamageDown;
  record.antiDebuffRate_ = hardship_.antiDebuffRate;
  return record;
}

float BattleGameModeStage::HpGrowthFactor() const {
  const BattleInfo& info = DataMgr::Instance().battleInfo_g;
  return IsGeneralStage() ? info.generalStageNextEnemyFactor : info.historyStageNextEnemyFactor;
}

void BattleGameModeStage::SpawnEnemy(PlayerState side, bool bFastUnit) {
  if (currentWaveEnemyInfo_ == nullptr) return;
  const int number = NextNumber();
  const GeneralEntity* general = DrawFollower();
  if (general == nullptr) return;
  // Here bFastUnit goes into the speed alone, and the class is drawn either way. SpawnEnemyByBoss
  // differs: there the flag also replaces the class it was given.
  const GeneralData record = MakeRecord(*general, DrawEnemyClass(), spawnEnemyHp_, EnemySpeed(bFastUnit));
  PlaceEnemy(side, number, Harden(record, EnemyType::Normal));
}

void BattleGameModeStage::SpawnEnemyByBoss(PlayerState side, int unitClass, bool bFastEnemy) {
  if (currentWaveEnemyInfo_ == nullptr) return;
  const int number = NextNumber();
  const GeneralEntity* general = DrawFollower();
  if (general == nullptr) return;
  const GeneralData record =
      MakeRecord(*general, bFastEnemy ? EnemyClass::Fast : unitClass, spawnEnemyHp_, EnemySpeed(bFastEnemy));
  PlaceEnemy(side, number, Harden(record, EnemyType::Normal));
}

// The table check gives a stage's waves their boss general, who leads the middle bosses too, and every boss row that
// the draw can give.
const GeneralEntity& BattleGameModeStage::BossGeneral() const {
  return *DataMgr::Instance().GetGeneral(currentWaveEnemyInfo_->bossGeneralId_);
}

void BattleGameModeStage::SpawnMiddleBossEnemy(PlayerState side) {
  const int number = NextNumber();
  // The fallback is built on the HP of the last normal enemy of the wave before, since middle
  // bosses come ahead of a wave's first spawn step. It is widened to 64 bits before the
  // multiplication, which could overflow an int.
  const std::int64_t hp =
      StageHp(&StageStoryEntity::MiddleBossHp, std::int64_t{spawnEnemyHp_} * DataMgr::SPAWN_HP_FACTOR_MIDDLE_BOSS);
  const GeneralData record = MakeRecord(BossGeneral(), hp, BattleSetting::Instance()->pvpMiddleBossMoveSpeed_);
  PlaceMiddleBoss(side, number, Harden(record, EnemyType::MiddleBoss));
}

void BattleGameModeStage::SpawnBossEnemy(PlayerState side) {
  const int number = NextNumber();
  const GeneralEntity& general = BossGeneral();
  // Two sources meet here: the general comes from the wave's enemy row, the boss row from
  // DrawBossId.
  const BossEntity& boss = *DataMgr::Instance().GetBoss(DrawBossId());
  const std::int64_t hp = StageHp(&StageStoryEntity::BossHp, DataMgr::SPAWN_HP_BOSS_DEFALUT);
  const GeneralData record = MakeRecord(general, hp, BattleSetting::Instance()->pvpBossMoveSpeed_);
  PlaceBoss(side, number, Harden(record, EnemyType::Boss), boss);
}

// The win needs both lanes, so the first boss to fall is marked and the method returns. EndBattle
// clears bStart_, which is tested first, so after the end a lane is not even marked.
void BattleGameModeStage::SetBossCompleted(bool bPlayer) {
  // A bullet still in flight must not clear a stage that is already lost.
  if (!bStart_ || !MarkBossCompleted(bPlayer)) return;
  bBossState_ = false;
  ReleaseSilencedUnits();
  BattleMainMgr::Instance()->GameOver(true);
  BattleMainMgr::ReportMission(IsGeneralStage() ? MissionType::GeneralStageClearCnt : MissionType::StoryStageClearCnt);
}

}  // namespace Vask
