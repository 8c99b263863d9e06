#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/tables/Row.h"

/// A boss of the one-against-one rounds.
struct BossEntity {
  /// A boss drawn by chance is one of the rows 1 to this.
  static constexpr int kDrawnCount = 5;

  int id = 0;
  int nameLocalId = 0;
  int descLocalId = 0;
  int generalId = 0;
  int outLine = 0;
  int appearRank = 0;
  float moveStopTimeForSkill = 0;  ///< seconds it stands still for a skill
  float coolTime = 0;              ///< seconds between its skills
  std::vector<int> useSkillId;

  TABLE_COLUMNS(id, nameLocalId, descLocalId, generalId, outLine, appearRank, moveStopTimeForSkill, coolTime,
                useSkillId)
  Vask::RowKey Key() const { return {id}; }
};

/// A general stage.
struct StageGeneralEntity {
  int Id = 0;
  int NameLocalId = 0;
  int DescLocalId = 0;
  int LeadGeneralId = 0;
  std::vector<int> EnemyCardDecks;
  std::vector<int> EnemyCardDeckClassLevels;
  int Year = 0;
  int Level = 0;
  int WaveId = 0;
  int RewardId = 0;
  int GetExp = 0;

  TABLE_COLUMNS(Id, NameLocalId, DescLocalId, LeadGeneralId, EnemyCardDecks, EnemyCardDeckClassLevels, Year, Level,
                WaveId, RewardId, GetExp)
  Vask::RowKey Key() const { return {Id}; }
};

/// A history stage.
struct StageStoryEntity {
  int Id = 0;
  int NameLocalId = 0;
  int DescLocalId = 0;
  int ActDescLocalId = 0;
  int LeadGeneralId = 0;
  std::vector<int> EnemyCardDecks;
  std::vector<int> EnemyCardDeckClassLevels;
  int Year = 0;
  int Nation = 0;
  int ActIndex = 0;
  int StageIndex = 0;
  int WaveId = 0;
  int GetExp = 0;
  std::vector<int> RewardId;
  std::vector<int> MiddleBossHp;
  std::vector<int> BossHp;
  int BossAp = 0;

  TABLE_COLUMNS(Id, NameLocalId, DescLocalId, ActDescLocalId, LeadGeneralId, EnemyCardDecks, EnemyCardDeckClassLevels,
                Year, Nation, ActIndex, StageIndex, WaveId, GetExp, RewardId, MiddleBossHp, BossHp, BossAp)
  Vask::RowKey Key() const { return {Id}; }
  Vask::RowKey SecondKey() const { return {Nation, Year, ActIndex, StageIndex}; }
};

/// A line that a general calls out in battle.
struct CutInEntity {
  int id = 0;
  int mentLocalId = 0;
  int type = 0;
  int condition1 = 0;
  int condition2 = 0;

  TABLE_COLUMNS(id, mentLocalId, type, condition1, condition2)
  Vask::RowKey Key() const { return {id}; }
  Vask::RowKey SecondKey() const { return {type, condition1, condition2}; }
};

/// A set of enemies as its sheet holds it; the game reads `Vask::WaveEnemyInfo`.
struct WaveEnemyEntity {
  int id = 0;
  int gainSp = 0;
  int bossGeneralId = 0;
  std::int64_t bossGeneralHp = 0;
  int useBossSkillId = 0;
  int generalId1 = 0;
  int generalClass1 = 0;
  int generalId2 = 0;
  int generalClass2 = 0;
  int generalId3 = 0;
  int generalClass3 = 0;
  int generalId4 = 0;
  int generalClass4 = 0;
  int generalId5 = 0;
  int generalClass5 = 0;
  int generalId6 = 0;
  int generalClass6 = 0;
  int generalId7 = 0;
  int generalClass7 = 0;
  int generalId8 = 0;
  int generalClass8 = 0;
  int generalId9 = 0;
  int generalClass9 = 0;
  int generalId10 = 0;
  int generalClass10 = 0;

  TABLE_COLUMNS(id, gainSp, bossGeneralId, bossGeneralHp, useBossSkillId, generalId1, generalClass1, generalId2,
                generalClass2, generalId3, generalClass3, generalId4, generalClass4, generalId5, generalClass5,
                generalId6, generalClass6, generalId7, generalClass7, generalId8, generalClass8, generalId9,
                generalClass9, generalId10, generalClass10)
  Vask::RowKey Key() const { return {id}; }
};

namespace Vask {

/// The enemies of a wave, one for each spawn step, and its boss.
struct WaveEnemyInfo {
  int id_ = 0;
  int gainSp_ = 0;         ///< for a normal enemy; the modes scale it for bosses
  int bossGeneralId_ = 0;  ///< the middle boss and the boss
  std::int64_t bossGeneralHp_ = 0;
  int useBossSkillId_ = 0;
  std::array<int, 10> enemyGeneralIdList_{};  ///< unused places hold 0
  std::array<int, 10> enemyGeneralClassList_{};

  RowKey Key() const { return {id_}; }
};

/// The rules of a run of waves.
struct WaveInfo {
  /// The values of `bossType_`.
  enum Opening : int { kNoBosses = 0, kMiddleBosses = 1, kBosses = 2 };

  int bossType_ = 0;  ///< co-operative mode: what opens the record
  int enemyId_ = 0;   ///< a `WaveEnemyInfo`
  int startHp_ = 0;
  int increaseHp_ = 0;
  float moveSpeedUpValue_ = 0;
  int waveEndType_ = 0;  ///< co-operative mode: 0 the next record follows, 1 the first, 2 victory
  int middleBossSpawnCnt_ = 0;
  int waveCnt_ = 0;
  int ruleType_ = 0;
};

/// The waves of a stage, with their timing and battlefield.
struct StageWaveInfo {
  int id_ = 0;
  int nameLocalId_ = 0;
  int descLocalId_ = 0;
  int modeType_ = 0;
  float waveDelayTime_ = 0;     ///< seconds before a wave's first spawn
  float waveIntervalTime_ = 0;  ///< seconds between two spawns
  int backgoundIndex_ = 0;
  std::vector<WaveInfo> waveList_;

  RowKey Key() const { return {id_}; }
};

}  // namespace Vask
