/*
 * Runs the duel as a cycle of rounds. StartNewRound starts routines that run side by side:
 * CountDown lowers roundTime_, and the spawning ones read it to know when to hold back. At 0
 * EndRound stops them and sends in the bosses; from then on the fixed step polls CheckBossClear
 * until both boards are empty. ClearBossStage then prepares the next round, which delayed calls
 * start. Online, both clients must report their boards clear first, and the room master chooses
 * the next boss.
 */
#include "battle/modes/BattleGameModePvp.h"

#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/BattleSetting.h"
#include "battle/ui/BattleUI.h"
#include "board/Board.h"
#include "board/enemies/BossEnemyControl.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "match/PvpNetworkManager.h"

namespace Vask {
namespace {

/// The beats of a round at which no enemy comes, so that it starts gently.
constexpr std::array kQuietNormalBeats{2, 3, 4, 6, 8};
constexpr int kQuietFastBeat = 3;
/// An enemy that came later would arrive together with the boss.
constexpr int kLastSpawnSecond = 2;
constexpr int kHpStepGrowthPerRound = 200;
constexpr int kCrownRoundIndex = 3;

// Seconds
constexpr float kClearDelay = 0.1f;
constexpr float kRouletteDelay = 0.5f;
constexpr float kNextRoundDelay = 7;
constexpr float kPeerClearTimeout = 30;

const BattleSetting& Setting() { return *BattleSetting::Instance(); }
BattleUI& Screen() { return *BattleMainMgr::Instance()->battleUI_; }

}  // namespace

void BattleGameModePvp::OnStart() {
  const DataMgr& data = DataMgr::Instance();
  // Drawn even online, where startBossId_ is used instead, so that the generator advances by one
  // draw either way.
  const int drawn = DrawBossId();
  BattleMainMgr::Instance()->bossInfo_ = data.GetBoss(data.bPvpMode_g ? data.startBossId_ : drawn);
  ShowRound();
}

void BattleGameModePvp::StartBattle(int /*stageWaveId*/) {
  bStart_ = true;
  // HP and time must be set before StartNewRound, whose routines read them for the first enemies
  // and for the interval of HP growth.
  spawnEnemyHp_ = Setting().enemyHpIncreaseValueByFirst_;
  roundTime_ = Setting().roundFirstTime_;
  StartNewRound();
  ShowRound();
  passedOn_.Clear();
  BattleMainMgr::ReportMission(MissionType::PvpPlayCnt);
}

void BattleGameModePvp::EndBattle() {
  // Also stops a ClearBossStage that is still waiting: CancelNextRound does not cancel it, but it
  // returns when bStart_ is false.
  bStart_ = false;
  StopRoutines();
  CancelNextRound();
}

void BattleGameModePvp::OnFixedStep() {
  if (!bStart_) return;
  // Passed-on enemies wait while the boss phase lasts, and ClearBossStage drops those still queued
  // at its end.
  if (!bBossState_) {
    passedOn_.Step(Setting().createSendingPvpEnemyMinTime_,
                   [this](PlayerState side, int unitClass) { SpawnEnemy(side, unitClass, false); });
  }
  BattleGameModeBase::OnFixedStep();
  CheckBossClear();
}

int BattleGameModePvp::GetGainSp(EnemyType type) const {
  const BattleSetting& setting = Setting();
  int sp = bBossState_ ? setting.normalEnemyGainForBossStateSp_ : setting.normalEnemyGainSp_;
  if (type == EnemyType::MiddleBoss) sp = setting.middleEnemyGainSp_;
  if (type == EnemyType::Boss) sp = setting.bossEnemyGainSp_;
  // The amount grows with the round: a setting of 10 gives 30 in the third, where roundIndex_ is
  // 2. The boss-phase amount applies only to enemies that are neither middle bosses nor bosses.
  return SaturatingMul(sp, roundIndex_ + 1);
}

void BattleGameModePvp::ShowRound() const {
  Screen().UpdateRoundTime(roundTime_);
  Screen().UpdateRoundCnt(roundIndex_ + 1);
}

void BattleGameModePvp::SyncRoundTime(int roundTime) {
  // The peer's boss phase can outlast ours by a moment, and its 0 would end the next round at once.
  if (roundTime > 0 || !bBetweenRounds_) roundTime_ = roundTime;
}

void BattleGameModePvp::StartNewRound() {
  bBetweenRounds_ = false;
  // Clears what is left of earlier routines, so that a round never has two countdowns.
  StopRoutines();
  StartRoutine(CountDown());
  StartRoutine(SpawnNormalEnemies());
  StartRoutine(SpawnMiddleBosses());
  StartRoutine(SpawnFastEnemies());
  StartRoutine(GrowEnemyHp());
}

Routine BattleGameModePvp::CountDown() {
  do {
    co_await Seconds(1);
    // The peer may have set the time to 0 during the wait. Raising it to 1 first gives 0 again
    // instead of -1, and the loop ends.
    roundTime_ = std::max(roundTime_, 1) - 1;
    Screen().UpdateRoundTime(roundTime_);
  } while (roundTime_ > 0);
  EndRound();
}

// Spawning goes on at 2 seconds left and stops at 1.
bool BattleGameModePvp::HasTimeToSpawn() const { return roundTime_ >= kLastSpawnSecond; }

Routine BattleGameModePvp::SpawnNormalEnemies() {
  for (const PlayerState side : kBothSides) SpawnEnemy(side, EnemyClass::First, false);
  for (int beat = 1;;) {
    co_await Seconds(static_cast<float>(Setting().pvpNormalEnemySpawnTime_));
    if (!HasTimeToSpawn()) continue;
    // The beat advances only when there is time to spawn. After the opening pair, enemies come at
    // beats 1, 5 and 7, and from 9 on at each beat.
    if (std::count(kQuietNormalBeats.begin(), kQuietNormalBeats.end(), beat++) > 0) continue;
    for (const PlayerState side : kBothSides) SpawnEnemy(side, EnemyClass::First, false);
  }
}

Routine BattleGameModePvp::SpawnMiddleBosses() {
  while (true) {
    co_await Seconds(static_cast<float>(Setting().pvpMiddleBossEnemySpawnTime_));
    if (!HasTimeToSpawn()) continue;
    for (const PlayerState side : kBothSides) SpawnMiddleBossEnemy(side);
  }
}

Routine BattleGameModePvp::SpawnFastEnemies() {
  for (int beat = 0;;) {
    co_await Seconds(static_cast<float>(Setting().pvpFastEnemySpawnTime_));
    // Beats count from 0 here, so the first three bring a pair, the fourth none, and those after
    // it a pair again.
    if (!HasTimeToSpawn() || beat++ == kQuietFastBeat) continue;
    for (const PlayerState side : kBothSides) SpawnEnemy(side, EnemyClass::Fast, true);
  }
}

Routine BattleGameModePvp::GrowEnemyHp() {
  const int steps = Setting().startEnemyHpIncreaseCount_ + roundIndex_;
  // Spreads the steps over the round: 60 seconds with a start count of 4 and roundIndex_ 2 make 6
  // steps, one every 10 seconds.
  const float interval = static_cast<float>(roundTime_) / static_cast<float>(steps);
  // The first round has its own setting, because enemyHpIncreaseValue_ is still 0 until EndRound
  // first raises it.
  const int step = roundIndex_ == 0 ? Setting().enemyHpIncreaseValueByFirst_ : enemyHpIncreaseValue_;
  while (true) {
    co_await Seconds(interval);
    spawnEnemyHp_ = SaturatingAdd(spawnEnemyHp_, step);
  }
}

void BattleGameModePvp::EndRound() {
  BeginBossPhase();
  // Only a boss ends the entrance, so there is none without one.
  bBossAppearState_ = bossEnemyControl_ != nullptr;
  // The step itself grows faster each round. With a setting of 100, growth is 100, 300, 500 at the
  // ends of the first three rounds, so the step becomes 100, 400, 900.
  const int growth = Setting().enemyHpIncreaseValue_ + roundIndex_ * kHpStepGrowthPerRound;
  enemyHpIncreaseValue_ = SaturatingAdd(enemyHpIncreaseValue_, growth);
  spawnEnemyHp_ = SaturatingAdd(spawnEnemyHp_, enemyHpIncreaseValue_);
  // Comes last because EndRound is called from CountDown, one of the routines stopped here.
  StopRoutines();
}

// Does not ask IsMirrored, unlike the other spawns: each client makes the bosses of both boards
// itself. The number is taken even when no boss can be placed.
void BattleGameModePvp::SpawnBossEnemy(PlayerState side) {
  const int number = NextNumber();
  const BossEntity* boss = BattleMainMgr::Instance()->bossInfo_;
  const GeneralEntity* general = boss != nullptr ? FindGeneral(boss->generalId) : nullptr;
  if (general == nullptr) return;
  // Widened before the multiplication, so that it cannot overflow an int. A setting of 50000 gives
  // 150000 in the third round.
  const std::int64_t hp = std::int64_t{Setting().bossStartHp_} * (roundIndex_ + 1);
  bossEnemyControl_ = &PlaceBoss(side, number, MakeRecord(*general, hp, Setting().pvpBossMoveSpeed_), *boss);
  bossEnemyControl_->SetAppearAction();
}

void BattleGameModePvp::SetBossCompleted(bool bPlayer) {
  MarkBossCompleted(bPlayer);
  // Kept because enemies that hatch after the boss is gone still take their HP from it.
  if (bossEnemyControl_) partingBossHp_ = bossEnemyControl_->HP_;
  if (!bPlayer) return;
  BattleMainMgr::ReportMission(MissionType::PvpRoundReach);
  BattleMainMgr::ReportMission(MissionType::PvpBossClearCnt);
}

void BattleGameModePvp::CheckBossClear() {
  PvpNetworkManager& match = PvpNetworkManager::Instance();
  if (bPlayerBossCompleted && bNetPlayerBossCompleted && hatched_.IsEmpty() &&
      Board::Of(PlayerState::PlayMine).enemyList_.empty() && Board::Of(PlayerState::NetPlayer).enemyList_.empty()) {
    // Cleared so that this block runs once per phase; otherwise each fixed step would report and
    // schedule again.
    bPlayerBossCompleted = bNetPlayerBossCompleted = false;
    if (!DataMgr::Instance().bPvpMode_g) return CallLater(kClearDelay, &BattleGameModePvp::ClearBossStage);
    match.SendSyncBossClear();
    match.bPlayerBossClear_ = true;
    // Gives the peer 30 seconds to report its own clear; the block below cancels this call once
    // both reports are in.
    CallLater(kPeerClearTimeout, &BattleGameModePvp::GoGameOver);
  }
  if (match.bPlayerBossClear_ && match.bNetPlayerBossClear_) {
    match.bPlayerBossClear_ = match.bNetPlayerBossClear_ = false;
    CancelCall(&BattleGameModePvp::GoGameOver);
    CallLater(kClearDelay, &BattleGameModePvp::ClearBossStage);
  }
}

void BattleGameModePvp::GoGameOver() { BattleMainMgr::Instance()->GameOver(true); }

void BattleGameModePvp::ClearBossStage() {
  if (!bStart_) return;
  bBossState_ = false;
  bBetweenRounds_ = true;
  ++roundIndex_;
  // With a first time of 60, a reduction of 10 and a minimum of 30, the rounds last 60, 50, 40, 30
  // and then stay at 30 seconds.
  roundTime_ = std::max(Setting().roundFirstTime_ - roundIndex_ * Setting().roundDownTime_, Setting().roundMinTime_);
  ShowRound();
  // The index has just been raised, so clearing the third round's bosses is enough, and both sides
  // get the crown.
  if (roundIndex_ >= kCrownRoundIndex) {
    BattleMainMgr& battle = *BattleMainMgr::Instance();
    battle.resultCrownFlag_[BattleMainMgr::kCrownFourthRound] = true;
    battle.resultCrownEnemyFlag_[BattleMainMgr::kCrownFourthRound] = true;
  }
  passedOn_.Clear();
  ReleaseSilencedUnits();
  roundEnded.Raise();
  PickNextBoss();
}

void BattleGameModePvp::PickNextBoss() {
  const DataMgr& data = DataMgr::Instance();
  // Drawn before the check for the master, so that the generator advances on the other client too.
  const int bossId = DrawBossId();
  if (!data.bRoomMaster_g) return;  // the master's message names the boss and starts the round
  BattleMainMgr::Instance()->bossInfo_ = FindBoss(bossId);
  if (data.bPvpMode_g) PvpNetworkManager::Instance().SendSyncBossId(bossId);
  ScheduleNextRound();
}

void BattleGameModePvp::SyncStartNewRound() {
  if (!bStart_) return;
  // A second message restarts the wait instead of scheduling the round twice.
  CancelNextRound();
  ScheduleNextRound();
}

void BattleGameModePvp::ScheduleNextRound() {
  CallLater(kRouletteDelay, &BattleGameModePvp::ShowRandomBossUI);
  CallLater(kRouletteDelay, &BattleGameModePvp::ShowRandomBossRouletteUI);
  // All three delays count from now, so the round starts 6.5 seconds after the boss display
  // appears.
  CallLater(kNextRoundDelay, &BattleGameModePvp::StartNewRound);
}

// Must cancel each call that ScheduleNextRound makes, or one would still fire after EndBattle.
void BattleGameModePvp::CancelNextRound() {
  CancelCall(&BattleGameModePvp::ShowRandomBossUI);
  CancelCall(&BattleGameModePvp::ShowRandomBossRouletteUI);
  CancelCall(&BattleGameModePvp::StartNewRound);
}

void BattleGameModePvp::ShowRandomBossUI() { Screen().ShowRandomBossUI(); }

void BattleGameModePvp::ShowRandomBossRouletteUI() { Screen().ShowRandomBossRouletteUI(); }

}  // namespace Vask
