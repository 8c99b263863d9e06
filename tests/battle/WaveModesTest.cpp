/*
 * Checks the modes whose enemies come from a wave table: stages, co-operative practice and nation
 * battles. EnterWith enters the battle first and then swaps in tables with a single wave row and a
 * single enemy row, so that every expected number follows from the records in the test. StartWith
 * adds the recording of SpawnWatch, and the tests wait for a count of waves, a boss phase or the
 * end of the battle. Rules that belong to one place or difficulty are checked against the plain
 * speed and hp.
 */
#include <limits>

#include "battle/SpawnWatch.h"
#include "battle/modes/WaveTableMode.h"
#include "engine/scene/Scenes.h"

namespace Testing {
namespace {
using namespace Vask;
using namespace testing;
using enum EnemyType;

constexpr int kEnemies = 77;
constexpr std::array kWaveGenerals{11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr int kBossGeneral = 3;

class WaveModesTest : public SpawnWatch {
 protected:
  /// Enters a battle whose wave table holds only these records, at a pace of half a second to a wave.
  void EnterWith(BattleKind kind, std::vector<WaveInfo> records, std::optional<int> id = {}) {
    Enter(kind, id);
    // The row must carry the id that the entered battle will look up, and each mode keeps that id
    // elsewhere, so this can only be read after Enter.
    int waveId = Battle().currentStageWaveId_;
    if (kind == BattleKind::General) waveId = Data().GetStageGeneral(Data().stageId_g)->WaveId;
    if (kind == BattleKind::History) waveId = Data().stageHistoryInfo_g->WaveId;
    // A record without an enemy id gets the one row that exists, while a given id stays, which
    // lets a test point to a missing row.
    for (WaveInfo& record : records) record.enemyId_ = record.enemyId_ == 0 ? kEnemies : record.enemyId_;
    Data().g_stageWaveTable = Table<StageWaveInfo>(
        {{.id_ = waveId, .waveDelayTime_ = 0.16f, .waveIntervalTime_ = 0.03f, .waveList_ = std::move(records)}});
    Data().g_waveEnemyTable = Table<WaveEnemyInfo>({{.id_ = kEnemies,
                                                     .gainSp_ = 7,
                                                     .bossGeneralId_ = kBossGeneral,
                                                     .bossGeneralHp_ = 5'000'000'000,
                                                     .enemyGeneralIdList_ = kWaveGenerals}});
    // With the factors at zero, hp grows by increaseHp_ alone.
    Data().battleInfo_g.historyStageNextEnemyFactor = Data().battleInfo_g.generalStageNextEnemyFactor = 0;
  }
  void StartWith(BattleKind kind, std::vector<WaveInfo> records, std::optional<int> id = {}) {
    EnterWith(kind, std::move(records), id);
    StartWatching();
  }

  static WaveInfo Repeating(int waves, int middleBossPeriod) {
    return {
        .startHp_ = 100, .increaseHp_ = 10, .middleBossSpawnCnt_ = middleBossPeriod, .waveCnt_ = waves, .ruleType_ = 1};
  }
  void WatchWaves(int count) {
    WatchUntil([count] { return Mode().totalWaveIndex_ == count; });
  }
  void WatchUntilBosses() {
    WatchUntil([] { return Mode().bBossState_; });
  }
};

TEST_F(WaveModesTest, AStageRunsItsWavesAndIsWonWhenBothBossesAreDone) {
  const auto cleared = WatchMission(MissionType::StoryStageClearCnt);
  StartWith(BattleKind::History, {Repeating(4, 2)});
  WatchUntilBosses();

  const StageStoryEntity& stage = *Data().stageHistoryInfo_g;
  for (const PlayerState side : kBothSides) {
    const auto hp = Each(Normal, &Spawn::hp, side);
    // Three waves of ten. The fourth and last wave brings the boss instead of normal enemies.
    ASSERT_THAT(hp, SizeIs(30));
    // Hp rises by 10 from one enemy to the next, so the tenth has 100 + 9 * 10 = 190. The second
    // wave carries on from there and does not fall back to 100.
    EXPECT_THAT((std::array{hp[0], hp[9], hp[10], hp[11]}), ElementsAre(100, 190, 190, 200));
    // The matcher needs its namespace, because the member Each of SpawnWatch hides it. The first
    // card of the stage's deck is left out of the normal enemies.
    EXPECT_THAT(Each(Normal, &Spawn::generalId, side),
                testing::Each(AnyOfArray(stage.EnemyCardDecks.begin() + 1, stage.EnemyCardDecks.end())));
    EXPECT_EQ(Spawns(side)[10].type, MiddleBoss) << "it opens the second wave";
    EXPECT_THAT(Each(MiddleBoss, &Spawn::hp, side), ElementsAre(stage.MiddleBossHp[0]));
    EXPECT_THAT(Each(Boss, &Spawn::hp, side), ElementsAre(stage.BossHp[0]));
  }
  // The table's gain of 7 counts 50 times for a middle boss and 100 times for a boss.
  EXPECT_THAT((std::array{Mode().GetGainSp(Normal), Mode().GetGainSp(MiddleBoss), Mode().GetGainSp(Boss)}),
              ElementsAre(7, 350, 700));

  // One fallen boss does not decide the stage; the victory comes with the second.
  KillAll(kNet);
  EXPECT_FALSE(Battle().bGameOver_);
  KillAll(kMine);
  EXPECT_TRUE(Battle().bWinPlayer_);
  EXPECT_EQ(cleared(), 1);
}

TEST_F(WaveModesTest, DifficultyAndEarlierPlaysHardenAStage) {
  // The plain speed is read from a duel, before any difficulty is set, to serve as the measure
  // below.
  const float speed = [&] {
    Enter(BattleKind::Practice);
    return Setting().pvpEnemyMoveSpeed_;
  }();
  Data().stageHistoryDifficulty_g = 3;
  // Difficulty 3 reads the third entry. The hp factor is added to the whole, 100 + 3 * 100 = 400,
  // and a negative speed percentage makes enemies faster, so -50 gives 1.5 times the speed.
  Data().battleInfo_g.HistoryStageUpgradeEnemyHpX[2] = 3;
  Data().battleInfo_g.HistoryStageUpgradeEnemyMoveSpeedPercent[2] = -50;
  StartWith(BattleKind::History, {Repeating(2, 0)});
  WatchUntilBosses();
  EXPECT_EQ(Spawns().front().hp, 400);
  EXPECT_FLOAT_EQ(Spawns().front().speed, speed * 1.5f);
  EXPECT_EQ(Spawns().back().hp, Data().stageHistoryInfo_g->BossHp[0]) << "the boss only gets faster";
  EXPECT_FLOAT_EQ(Spawns().back().speed, Setting().pvpBossMoveSpeed_ * 1.5f);

  Data().battleInfo_g.generalStageAntiDebuffEnemyPlayCnt = {2, 4};
  Data().battleInfo_g.generalStageAntiDebuffEnemyRate = {25, 50};
  // The highest threshold reached sets the resistance: with steps at 2 and 4 plays, 3 plays still
  // give 25. Hp rises by 500 per play, so 2 plays make 1100.
  for (const auto& [plays, resistance] : {std::pair{1, 0}, {2, 25}, {3, 25}, {4, 50}}) {
    Data().myInfo_g.myStageGeneralPlayCnt_[kBossGeneral] = plays;
    StartWith(BattleKind::General, {Repeating(2, 0)});
    Watch(0.2f);
    EXPECT_EQ(Spawns().at(0).hp, 100 + 500 * plays);
    EXPECT_EQ(Spawns().at(0).antiDebuffRate, resistance) << plays;
  }
}

TEST_F(WaveModesTest, HpGrowsByTheRuleAndSaturates) {
  EnterWith(BattleKind::History, {});
  Data().battleInfo_g.historyStageNextEnemyFactor = 0.5f;
  const auto& mode = static_cast<RepeatingWaveMode&>(Mode());
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(mode.GetEnemyHpBySpawn(Repeating(1, 1), 3, 1), 14) << "14.5 goes to the even";
  EXPECT_EQ(mode.GetEnemyHpBySpawn(Repeating(1, 1), 5, 1), 18) << "17.5 too";
  // Growing past the largest int stops there and does not wrap to a negative hp.
  EXPECT_EQ(mode.GetEnemyHpBySpawn(Repeating(1, 1), kMost - 5, 1), kMost);
  EXPECT_EQ(mode.GetEnemyHpBySpawn({.startHp_ = 9, .ruleType_ = 2}, 0, 0), 0);
}

TEST_F(WaveModesTest, FaultyRowsSendNobodyAndBreakNothing) {
  for (const BattleKind kind : {BattleKind::History, BattleKind::Occupy, BattleKind::CoopPractice}) {
    // One stage has no records at all, the other names an enemy row that the table lacks. Half a
    // second outlasts the delay of 0.16 before the first spawn.
    for (const std::vector<WaveInfo>& records : {std::vector<WaveInfo>{}, {{.enemyId_ = 404, .waveCnt_ = 5}}}) {
      StartWith(kind, records);
      Watch(0.5f);
      EXPECT_THAT(Spawns(), IsEmpty());
    }
  }

  // A spawn that finds no general takes its number and leaves nothing on the field.
  StartWith(BattleKind::General, {Repeating(9, -1)});
  Battle().enemyGeneralInfos_ = {};
  WatchWaves(3);
  // Three waves of ten on two boards use up 60 numbers, although none of those enemies exists.
  EXPECT_EQ(Mode().enemyIndex_, 60);
  EXPECT_EQ(Engine::Scenes::Instance().Root().Find("Enemies")->ChildCount(), 0);

  StartWith(BattleKind::CoopPractice, {{.startHp_ = 5}, {.startHp_ = 9}});
  WatchWaves(3);
  EXPECT_EQ(Spawns().back().hp, 5) << "a list that runs off its end starts over";
}

TEST_F(WaveModesTest, CoopWalksItsRecordsToVictory) {
  const auto waves = WatchMission(MissionType::CoopWaveReach);
  const auto bosses = WatchMission(MissionType::CoopBossClearCnt);
  StartWith(BattleKind::CoopPractice, {{.startHp_ = 100, .increaseHp_ = 1},
                                       {.bossType_ = 1, .startHp_ = 200, .increaseHp_ = 2},
                                       {.bossType_ = 2, .startHp_ = 300},
                                       {.startHp_ = 9000, .increaseHp_ = 4, .waveEndType_ = 2}});
  const int flushes = Devices().storage.DiskFlushes();
  WatchUntilBosses();
  Watch(1);
  // Five times the 200 of its record. The boss instead takes its hp from the enemy row, a value
  // too large for 32 bits.
  EXPECT_THAT(Each(MiddleBoss, &Spawn::hp), ElementsAre(1000));
  EXPECT_THAT(Each(Boss, &Spawn::hp), ElementsAre(5'000'000'000));
  // The boss's record sends no normal enemies, and nothing more comes while the bosses stand.
  EXPECT_THAT(Each(Normal, &Spawn::hp), SizeIs(20));
  EXPECT_EQ(Mode().GetGainSp(Boss), 70);

  for (const PlayerState side : kBothSides) KillAll(side);
  WatchUntil([] { return Battle().bGameOver_; });
  const auto hp = Each(Normal, &Spawn::hp, kNet);
  ASSERT_THAT(hp, SizeIs(30));
  // In this mode the first enemy already has one increase, 100 + 1. The first one after the boss
  // has 304, which is the 300 of the boss's record plus the last record's 4, and not that record's
  // own 9000.
  EXPECT_THAT((std::array{hp[0], hp[9], hp[10], hp[20]}), ElementsAre(101, 110, 202, 304));
  EXPECT_FLOAT_EQ(Spawns().back().speed, Setting().pvpEnemyMoveSpeed_ + 3 * 0.005f);
  EXPECT_TRUE(Battle().bWinPlayer_);
  EXPECT_EQ(Battle().resultWaveCnt_, 3);
  EXPECT_EQ(waves(), 3);
  EXPECT_EQ(bosses(), 1);
  EXPECT_EQ(Devices().storage.DiskFlushes() - flushes, waves()) << "each wave's end puts its reports on the disk";
}

TEST_F(WaveModesTest, ANationBattleIsWonWhenItsLastWaveBegins) {
  WaveInfo record = Repeating(3, 2);
  record.moveSpeedUpValue_ = 0.9f;
  StartWith(BattleKind::Occupy, {record}, OccupyRegion::KyoJu);
  WatchUntil([] { return Battle().bGameOver_; });

  EXPECT_TRUE(Battle().bWinPlayer_);
  // The third wave counts as won when it begins, so two waves are credited and only their twenty
  // enemies came.
  EXPECT_EQ(Battle().resultWaveCnt_, 2);
  const auto generals = Each(Normal, &Spawn::generalId);
  ASSERT_THAT(generals, SizeIs(20));
  // The second wave sends the row's generals in the order of its list.
  EXPECT_THAT(std::vector(generals.begin() + 10, generals.end()), ElementsAreArray(kWaveGenerals));
  EXPECT_FLOAT_EQ(Spawns().front().speed, Setting().pvpEnemyMoveSpeed_ * 1.9f);
  // Five times the 190 at which the second wave opens.
  EXPECT_THAT(Each(MiddleBoss, &Spawn::hp), ElementsAre(950));
  EXPECT_THAT(Each(MiddleBoss, &Spawn::speed), ElementsAre(0.1f));
  EXPECT_THAT(Spawns(), testing::Each(Field(&Spawn::antiDebuffRate, 100)));
}

TEST_F(WaveModesTest, EachPlaceOfANationBattleHasItsRule) {
  // Marks the places where the class of the enemies is not checked.
  constexpr int kAnyClass = 0;
  const struct {
    BattleKind kind;
    int place;
    int wave;
    float speedFactor;
    int hp;
    int unitClass;
  } cases[] = {
      {BattleKind::Occupy, OccupyRegion::YuJu, 20, 1.2f, 100, kAnyClass},
      {BattleKind::Suppress, SuppressRegion::HyangGun, 9, 1, 100, kAnyClass},
      {BattleKind::Suppress, SuppressRegion::HyangGun, 10, 2.2f, 200, kAnyClass},
      {BattleKind::Suppress, SuppressRegion::OHwan, 0, 2, 100, 2},
      {BattleKind::Suppress, SuppressRegion::SanWol, 0, 1, 200, 1},
      {BattleKind::Suppress, SuppressRegion::NamMan, 10, 1.1f, 100, kAnyClass},
      {BattleKind::Suppress, SuppressRegion::KangJuk, 0, 1, 100, 3},
  };
  for (const auto& rule : cases) {
    SCOPED_TRACE(Message() << "place " << rule.place << ", wave " << rule.wave);
    StartWith(rule.kind, {Repeating(50, 0)}, rule.place);
    // Set during the delay before the first spawn, so that enemy already falls under the rule of
    // this wave. The 0.3 seconds that follow end before the next wave can begin.
    Mode().totalWaveIndex_ = rule.wave;
    Watch(0.3f);
    EXPECT_EQ(Spawns().at(0).hp, rule.hp);
    for (const Spawn& spawn : Spawns()) {
      EXPECT_FLOAT_EQ(spawn.speed, Setting().pvpEnemyMoveSpeed_ * rule.speedFactor);
      EXPECT_TRUE(rule.unitClass == kAnyClass || spawn.unitClass == rule.unitClass);
    }
  }

  StartWith(BattleKind::Occupy, {Repeating(50, 0)}, OccupyRegion::YangJu);
  WatchWaves(2);
  EXPECT_THAT(Each(Normal, &Spawn::unitClass), IsSupersetOf({1, 2, 3}));
  for (const Spawn& spawn : Spawns()) {
    // Only the fast class is sped up here, to twice the plain speed; the other classes keep it.
    EXPECT_FLOAT_EQ(spawn.speed, Setting().pvpEnemyMoveSpeed_ * (spawn.unitClass == EnemyClass::Fast ? 2 : 1));
  }
}

}  // namespace
}  // namespace Testing
