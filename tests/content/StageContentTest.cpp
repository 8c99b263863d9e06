/*
 * Checks that the stages can be played: each has a full deck, a list of waves, and enemies that
 * exist. A stage names a wave list, whose waves name enemy sets, whose ids name generals or
 * bosses, and the tests follow these links down. ExpectStage holds what history stages and general
 * stages have in common. Further tests cover the wave tables as a whole, the co-op list and the
 * slowing of enemies.
 */
#include <array>

#include "content/ShippedContent.h"
#include "core/tables/TableReading.h"
#include "support/Paths.h"

namespace Vask {
namespace {

// Co-op has the one list with this id. The two ids below are the first of a run with one list per
// region, so region 3 of the occupy mode uses 200003.
constexpr int kCoopWaves = 20000;
constexpr int kSuppressWaves = 100000;
constexpr int kOccupyWaves = 200000;

class StageContent : public Testing::ShippedContent {
 protected:
  // The first wave decides: the boss of its enemy set must be the stage's leader. When the wave
  // list is missing or empty, the helper returns before front() is called.
  void ExpectStage(int leader, const std::vector<int>& deck, int waveId) const {
    EXPECT_EQ(deck.size(), 5U);
    ExpectGenerals(deck);
    const StageWaveInfo* waves = tables_.GetStageWaveInfo(waveId);
    ASSERT_TRUE(waves && !waves->waveList_.empty()) << "no waves " << waveId;
    const WaveEnemyInfo* enemies = tables_.GetWaveEnemyInfo(waves->waveList_.front().enemyId_);
    EXPECT_TRUE(enemies && enemies->bossGeneralId_ == leader) << "the leader is not the boss";
  }
};

TEST_F(StageContent, HistoryStagesLieWhereTheirIdsSayAndNeverGetEasier) {
  ExpectKeys("the history table", tables_.g_stageStoryExcel, 1, GameTables::MAX_HISTORY_STAGE);
  // The first stage needs a boss HP of at least 1. Later ones may equal the stage before but not
  // fall below it.
  int lastBossHp = 1;
  for (const StageStoryEntity& stage : tables_.g_stageStoryExcel) {
    const auto row = AtRow("history stage", stage.Id);
    ExpectTexts({stage.NameLocalId, stage.DescLocalId, stage.ActDescLocalId});
    ExpectStage(stage.LeadGeneralId, stage.EnemyCardDecks, stage.WaveId);
    // Ids run through 5 acts of 25 stages and then start over. Id 27 gives 27 on the right, which
    // is act 2, stage 2 (25 + 2); id 126 gives 1, which is act 1, stage 1 again.
    EXPECT_EQ((stage.ActIndex - 1) * 25 + stage.StageIndex, (stage.Id - 1) % 125 + 1);
    EXPECT_EQ(stage.RewardId.size(), 4U);
    ExpectRewards(stage.RewardId);
    ASSERT_FALSE(stage.MiddleBossHp.empty() || stage.BossHp.empty());
    EXPECT_GE(stage.BossHp.front(), lastBossHp);
    lastBossHp = stage.BossHp.front();
  }
}

TEST_F(StageContent, EveryGeneralLeadsTheGeneralStageOfItsId) {
  for (const GeneralEntity& general : tables_.g_generalExcel) {
    const auto row = AtRow("general stage", general.id);
    const StageGeneralEntity* stage = tables_.GetStageGeneral(general.id);
    ASSERT_TRUE(stage);
    ExpectTexts({stage->NameLocalId, stage->DescLocalId});
    ExpectStage(general.id, stage->EnemyCardDecks, stage->WaveId);
    ExpectReward(stage->RewardId);
    EXPECT_EQ(stage->LeadGeneralId, general.id);
    EXPECT_TRUE(tables_.GetStageStory(stage->Id)) << "its bosses take their HP from that history stage";
  }
}

TEST_F(StageContent, WaveListsHaveEnemiesAndABattlefield) {
  ExpectKeys("the wave table", tables_.g_stageWaveTable, kOccupyWaves, kOccupyWaves + OccupyRegion::MAX - 1);
  ExpectKeys("the wave table", tables_.g_stageWaveTable, kSuppressWaves, kSuppressWaves + SuppressRegion::MAX - 1);
  for (const StageWaveInfo& waves : tables_.g_stageWaveTable) {
    const auto row = AtRow("wave list", waves.id_);
    const std::string battlefield = "Background/BG/BG0" + std::to_string(waves.backgoundIndex_);
    ExpectPicture(battlefield + "Coop_up");
    ExpectPicture(battlefield + "Coop_down");
    EXPECT_FALSE(waves.waveList_.empty());
    for (const WaveInfo& wave : waves.waveList_) {
      EXPECT_TRUE(tables_.GetWaveEnemyInfo(wave.enemyId_)) << "no enemy set " << wave.enemyId_;
      EXPECT_TRUE(wave.startHp_ > 0 && wave.middleBossSpawnCnt_ > 0 && wave.waveCnt_ > 0);
      EXPECT_EQ(wave.ruleType_, 1);
    }
  }
  for (const WaveEnemyInfo& enemies : tables_.g_waveEnemyTable) {
    const auto row = AtRow("enemy set", enemies.id_);
    ExpectGenerals(enemies.enemyGeneralIdList_);
    // The check takes a span, so the single id is wrapped in an array.
    ExpectGenerals(std::array{enemies.bossGeneralId_});
  }
}

TEST_F(StageContent, CoopWavesHaveBossesRewardsAndAnEnd) {
  const StageWaveInfo* waves = tables_.GetStageWaveInfo(kCoopWaves);
  ASSERT_TRUE(waves && !waves->waveList_.empty());
  EXPECT_NE(waves->waveList_.back().waveEndType_, 0);
  // Both ends are included: a list of 30 waves needs 31 rewards, from 0 to 30.
  ExpectKeys("the co-op rewards", tables_.g_coopModeRewardExcel_, 0, static_cast<int>(waves->waveList_.size()));
  for (const WaveInfo& wave : waves->waveList_) {
    if (wave.bossType_ != 2) continue;
    const auto row = AtRow("enemy set", wave.enemyId_);
    const WaveEnemyInfo* enemies = tables_.GetWaveEnemyInfo(wave.enemyId_);
    // For boss type 2 the id must be in the boss table. It must be a general as well, since the
    // test above looks up the boss of every enemy set there.
    EXPECT_TRUE(enemies && tables_.GetBoss(enemies->bossGeneralId_) && enemies->bossGeneralHp_ > 0);
  }
}

TEST_F(StageContent, NoDifficultyStopsTheEnemies) {
  // The rate is taken off the speed.
  for (const int rate : LoadBattleInfo(Testing::AssetDir()).HistoryStageUpgradeEnemyMoveSpeedPercent) {
    // A rate of 30 leaves 70 percent of the speed, and 100 would leave none.
    EXPECT_LT(rate, 100);
  }
}

}  // namespace
}  // namespace Vask
