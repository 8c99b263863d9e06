/*
 * Plays duels against the clock with nobody at the controls and checks what comes onto each board,
 * when, and with what hp. StartDuel enters a practice battle, replaces its numbers and starts the
 * recording that SpawnWatch keeps, and the tests then step time until a flag or a tick is reached.
 * A round ends in a boss phase, and the next round begins once the phase is over on both boards.
 * The later tests put an online peer behind the second board, where the waiting depends on what
 * that peer reports.
 */
#include "battle/SpawnWatch.h"
#include "battle/modes/BattleGameModePvp.h"
#include "match/CmdHandler.h"
#include "match/PvpNetworkManager.h"
#include "match/SocketNetworkManager.h"

namespace Testing {
namespace {
using namespace Vask;
using namespace testing;
using enum EnemyType;

class DuelTest : public SpawnWatch {
 protected:
  /// A duel with round numbers of its own, so that tuning the scene changes nothing here.
  void StartDuel(int roundSeconds) {
    // The numbers go in after entering and before StartWatching, which starts the battle and
    // already records the enemies of tick 0.
    Enter(BattleKind::Practice);
    BattleSetting& setting = Setting();
    setting.roundFirstTime_ = roundSeconds;
    // Rounds shrink by one second down to two: a first round of 4 is followed by 3, and a first
    // round of 3 by 2 and then 2 again.
    setting.roundDownTime_ = 1;
    setting.roundMinTime_ = 2;
    setting.pvpNormalEnemySpawnTime_ = 1;
    setting.pvpFastEnemySpawnTime_ = 2;
    setting.pvpMiddleBossEnemySpawnTime_ = 5;
    setting.startEnemyHpIncreaseCount_ = 2;
    setting.enemyHpIncreaseValueByFirst_ = 101;
    setting.enemyHpIncreaseValue_ = 50;
    // The whole part of the rate is what shows in the results: 101 gives a middle boss of 202, and
    // 202 gives 404.
    setting.middleBossHpRateByNormalEnemy_ = 2.5f;
    setting.bossStartHp_ = 1000;
    setting.bossGainHpRate_ = 0.5f;
    setting.middleEnemyGainSp_ = 30;
    StartWatching();
  }

  // Valid only after a duel has been entered, since the cast is not checked at run time.
  static BattleGameModePvp& Duel() { return static_cast<BattleGameModePvp&>(Mode()); }

  // The phase must have begun before the end of the entrance means anything, so the two flags are
  // awaited in this order.
  void WatchTheEntrance() {
    WatchUntil([] { return Mode().bBossState_; });
    WatchUntil([] { return !Mode().bBossAppearState_; });
  }
  void BeatTheBosses() {
    WatchTheEntrance();
    for (const PlayerState side : kBothSides) KillAll(side);
  }
};

TEST_F(DuelTest, ARoundKeepsItsScheduleOnBothBoards) {
  UseOpponent(kOtherDeck);
  StartDuel(13);
  WatchUntil([] { return Mode().bBossState_; });
  EXPECT_EQ(tick_, 13 * 60);

  for (const PlayerState side : kBothSides) {
    std::vector<std::pair<int, std::int64_t>> plain;
    std::vector<std::pair<int, std::int64_t>> fast;
    for (const Spawn& spawn : Spawns(side)) {
      if (spawn.type != Normal) continue;
      // Fast enemies share the type Normal, so their speed tells them apart. They carry half the
      // hp, rounded down: 101 gives 50 and 202 gives 101.
      const bool isFast = spawn.speed == Setting().pvpFastEnemyMoveSpeed_;
      (isFast ? fast : plain).emplace_back(spawn.tick / 60, spawn.hp);
      if (isFast) {
        EXPECT_EQ(spawn.unitClass, EnemyClass::Fast);
      }
      // Each board is attacked by the generals of the other side's deck.
      EXPECT_THAT(side == kMine ? kOtherDeck : Data().myInfo_g.CurrentDeck(), Contains(spawn.generalId));
    }
    EXPECT_THAT(plain, ElementsAre(Pair(0, 101), Pair(1, 101), Pair(5, 101), Pair(7, 202), Pair(9, 202), Pair(10, 202),
                                   Pair(11, 202)));
    EXPECT_THAT(fast, ElementsAre(Pair(2, 50), Pair(4, 50), Pair(6, 50), Pair(10, 101)));
    EXPECT_THAT(Each(MiddleBoss, &Spawn::hp, side), ElementsAre(202, 404));
    EXPECT_THAT(Each(Boss, &Spawn::hp, side), ElementsAre(1000));
  }
}

TEST_F(DuelTest, TheBossSwallowsItsBoardAndTheNextRoundIsHarder) {
  const auto bossesBeaten = WatchMission(MissionType::PvpBossClearCnt);
  StartDuel(4);
  WatchTheEntrance();
  ASSERT_THAT(Local().enemyList_, SizeIs(1));
  // The boss takes half the hp of the enemies it swallows, at bossGainHpRate_ 0.5: 1000 + 252 / 2
  // = 1126. The recorder would still show 1000, because it reads hp when the boss is first seen.
  EXPECT_EQ(Local().enemyList_[0]->MAXHP_, 1000 + (101 + 101 + 50) / 2);

  // A silence laid on a unit in this round must be gone when the next one starts.
  Turret& silenced = PlaceUnit(kNet, 0, 0);
  silenced.SetSilent(true);
  KillAll(kMine);
  Watch(1);
  EXPECT_TRUE(Mode().bBossState_) << "one boss still stands";
  const int flushes = Devices().storage.DiskFlushes();
  KillAll(kNet);
  const int beaten = tick_;
  const size_t before = Spawns().size();
  WatchUntil([&] { return Spawns().size() > before; });

  EXPECT_NEAR(tick_ - beaten, 7.1 * 60, 1.5);
  EXPECT_EQ(bossesBeaten(), 1);
  EXPECT_EQ(Devices().storage.DiskFlushes(), flushes + 1) << "the round's end puts its reports on the disk, once";
  EXPECT_FALSE(silenced.bSilent_);
  EXPECT_EQ(Duel().roundTime_, 3);
  EXPECT_EQ(Spawns().back().hp, 101 + 101 + 50);
  EXPECT_FLOAT_EQ(Spawns().back().speed, Setting().pvpEnemyMoveSpeed_ + 0.05f);
  EXPECT_EQ(Mode().GetGainSp(MiddleBoss), 60);
}

TEST_F(DuelTest, TheFourthRoundCrownsBothSides) {
  StartDuel(3);
  for (int round = 1; round <= 3; ++round) {
    EXPECT_FALSE(Battle().resultCrownFlag_[BattleMainMgr::kCrownFourthRound]);
    BeatTheBosses();
    WatchUntil([round] { return Mode().GetRoundIndex() == round; });
  }
  EXPECT_TRUE(Battle().resultCrownFlag_[BattleMainMgr::kCrownFourthRound]);
  EXPECT_TRUE(Battle().resultCrownEnemyFlag_[BattleMainMgr::kCrownFourthRound]);
  // Three rounds have passed: 3 became 2, and the minimum of 2 held it there.
  EXPECT_EQ(Duel().roundTime_, 2);
  EXPECT_THAT(Each(Boss, &Spawn::hp), ElementsAre(1000, 2000, 3000));
}

TEST_F(DuelTest, KilledEnemiesCrossOverOneAtATimeButNotInABossPhase) {
  StartQuiet();
  Setting().createSendingPvpEnemyMinTime_ = 0.5f;
  SpawnEnemy(kMine, 1);
  SpawnMiddleBoss(kMine, 1);
  KillAll(kMine);
  // Two enemies died, so the second board gains one per half second, and the third step adds
  // nobody.
  for (const size_t expected : {1, 2, 2}) {
    TickSeconds(0.5f);
    EXPECT_THAT(Second().enemyList_, SizeIs(expected));
  }

  // The phase is lifted again before time passes, so a crossing that had been queued during it
  // would arrive within the next second.
  Mode().bBossState_ = true;
  KillAll(kNet);
  Mode().bBossState_ = false;
  TickSeconds(1);
  EXPECT_THAT(Local().enemyList_, IsEmpty());
}

TEST_F(DuelTest, HatchedEnemiesTakeATenthOfTheSecondBossAndHoldThePhaseOpen) {
  StartDuel(2);
  Setting().bossCreateEnemySpawnMinTime_ = 0.1f;
  WatchTheEntrance();
  Second().enemyList_[0]->HP_ = 870;
  Mode().CreateEnemyByBossForPlayer(EnemyClass::First);
  Mode().CreateEnemyByBossForPlayer(EnemyClass::Fast);
  Watch(0.3f);
  // The 101 is the round's own enemy. The hatched ones follow from the second boss's 870 hp: a
  // tenth is 87, and the fast one gets half of that, 43.
  EXPECT_THAT(Each(Normal, &Spawn::hp), ElementsAre(101, 87, 43));

  for (const PlayerState side : kBothSides) KillAll(side);
  Mode().CreateEnemyByBossForPlayer(EnemyClass::First);
  Watch(1);
  EXPECT_EQ(Spawns().back().hp, 1) << "the boss left with nothing";
  EXPECT_TRUE(Mode().bBossState_);
}

TEST_F(DuelTest, OnlineTheSecondBoardMirrorsThePeerEvenWhenNumbersClash) {
  UseOnlinePeer(kOtherDeck);
  StartDuel(30);
  Watch(3);
  EXPECT_THAT(Second().enemyList_, IsEmpty());

  // The announced enemy reuses this boss's number, and its frame lies five ahead, so it is absent
  // after four ticks and present after seven.
  const Engine::Ref<EnemyBase> boss = &SpawnBoss(kNet, 1, 500);
  Mode().OnRPCSyncEnemySpwan(CmdHandler::Instance()->frameIndex_ + 5, boss->enemyIndex, 1, true, 3);
  Tick(4);
  EXPECT_THAT(Second().enemyList_, SizeIs(1));
  Tick(3);
  ASSERT_THAT(Second().enemyList_, SizeIs(2));
  EnemyBase& mirrored = *Second().enemyList_[1];
  EXPECT_EQ(mirrored.unitData_.generalInfo->id, Data().myInfo_g.CurrentDeck()[3]);
  EXPECT_EQ(mirrored.HP_, 50);

  // The kill must remove the enemy that was hit. A removal by number could take the boss, which
  // stands first in the list under the same number.
  mirrored.HitDamge(50, false, nullptr);
  ASSERT_THAT(Second().enemyList_, SizeIs(1));
  EXPECT_EQ(Second().enemyList_[0], boss);
}

TEST_F(DuelTest, OnlineTheNextRoundWaitsForThePeerAndTheMaster) {
  UseOnlinePeer(kOtherDeck, false);
  StartDuel(2);
  BeatTheBosses();
  Watch(2);
  EXPECT_TRUE(Mode().bBossState_);

  PvpNetworkManager::Instance().bNetPlayerBossClear_ = true;
  // Longer than the thirty seconds after which an unconfirmed phase is won, so the confirmation
  // has stopped that countdown. The round still waits for the master's word.
  Watch(31);
  EXPECT_EQ(Mode().GetRoundIndex(), 1);
  EXPECT_THAT(Local().enemyList_, IsEmpty());
  EXPECT_FALSE(Battle().bGameOver_);

  Mode().SyncRoundTime(0);  // sent while the master was still in its boss phase
  EXPECT_EQ(Duel().roundTime_, 2);
  Mode().SyncStartNewRound();
  Watch(7.1f);
  EXPECT_THAT(Local().enemyList_, SizeIs(1));
}

TEST_F(DuelTest, APeerThatFallsSilentLoses) {
  UseOnlinePeer(kOtherDeck);
  StartQuiet();
  // The silence limit is sixty seconds: 59 + 0.9 stays below it, and another 0.2 passes it.
  SocketNetworkManager::Instance().enemySpwanWaitTime_ = 59;
  TickSeconds(0.9f);
  EXPECT_FALSE(Battle().bGameOver_);
  TickSeconds(0.2f);
  EXPECT_TRUE(Battle().bWinPlayer_);

  // In a boss phase silence is natural, but the peer must confirm that the phase is over.
  UseOnlinePeer(kOtherDeck);
  StartDuel(2);
  BeatTheBosses();
  SocketNetworkManager::Instance().enemySpwanWaitTime_ = 59;
  Watch(29.9f);
  EXPECT_FALSE(Battle().bGameOver_);
  Watch(0.2f);
  EXPECT_TRUE(Battle().bWinPlayer_);
}

TEST_F(DuelTest, AnUnansweredResyncOffersARestart) {
  UseOnlinePeer(kOtherDeck);
  StartQuiet();
  // Coming back from a pause asks the peer for a resync, which stays unanswered here for ten
  // seconds.
  GetPilot().GetGame().SetPaused(true);
  GetPilot().GetGame().SetPaused(false);
  TickSeconds(9.9f);
  EXPECT_FALSE(IsShown("PopupControlUI"));
  TickSeconds(0.2f);
  Tap("PopupControlUI::OnConfirmButton");
  TickUntilScene("SceneLogo");
}

}  // namespace
}  // namespace Testing
