/*
 * Carries a battle from the lobby's settings to its running state. OnCreate fixes the seeds,
 * OnStart derives layout, mode and wave from DataMgr, and the fixed steps then wait for both sides
 * and schedule StartBattle. Once started, the same steps count the play time and, in an online
 * duel, watch for a peer who has gone silent. The flags bStart_ and bGameOver_ divide these
 * phases.
 */
#include "battle/BattleMainMgr.h"

#include "battle/ReplayControl.h"
#include "battle/modes/BattleGameModeBase.h"
#include "battle/ui/BattleUI.h"
#include "board/BattleAIHandler.h"
#include "core/DataMgr.h"
#include "core/net/Outcomes.h"
#include "core/util/ClockSeed.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/device/Storage.h"
#include "engine/layout/Binder.h"
#include "match/CmdHandler.h"
#include "match/PvpNetworkManager.h"
#include "match/SocketNetworkManager.h"

namespace Vask {
namespace {

constexpr int kCoopWaveId = 20000;
/// Stands in for a general that a history stage names and the table lacks.
constexpr int kStandInGeneralId = 9;

// Seconds
constexpr float kDuelStartDelay = 9;
constexpr float kCoopStartDelay = 2.5f;
constexpr float kPeerSilenceLimit = 60;
constexpr float kResyncLimit = 10;
constexpr float kPeerLoadingLimit = 30;

/// A record keeps a zero for no seed.
int NewSeed() {
  // A fixed seed, such as the one the pilot sets from its options, takes the place of the clock
  // and makes battles repeatable.
  if (const std::optional<int> fixed = DataMgr::Instance().fixedBattleSeed_g) return *fixed;
  const int seed = SeedFromClock();
  return seed != 0 ? seed : 1;
}

/// Outside a match every draw of the battle comes from a seed of its own, which its replay starts from again. The
/// replay of a record that keeps none draws on from where the generator stands.
void SeedOwnBattle() {
  DataMgr& data = DataMgr::Instance();
  const std::optional<int> kept = ReplayControl::KeptSeed();
  data.myRandomSeed_g = data.enemyRandomSeed_g = kept.value_or(NewSeed());
  // An ordinary battle seeds with the new number and a replay with the kept one. In a replay
  // without a kept seed the fields are still filled, but the generator is left alone.
  if (kept || !data.bReplayMode_g) Random::Game().Seed(data.myRandomSeed_g);
}

}  // namespace

void BattleMainMgr::Bind(Binder& layout) {
  layout.Field("battleUI_", battleUI_);
  layout.Field("gameModePvp_", gameModePvp_);
  layout.Field("gameModeWave_", gameModeWave_);
  layout.Field("gameModeStage_", gameModeStage_);
  layout.Field("gameModeNationOccupy_", gameModeNationOccupy_);
  layout.Field("gameModeNationSuppress_", gameModeNationSuppress_);
  layout.Field("playerGround_", playerGround_);
  layout.Field("netPlayerGround_", netPlayerGround_);
  layout.Field("topArenaCenterPos_", topArenaCenterPos_);
  layout.Field("bottomArenaCenterPos_", bottomArenaCenterPos_);
}

void BattleMainMgr::OnCreate() {
  DataMgr& data = DataMgr::Instance();
  // In an online match the seeds already in DataMgr must stand, and StartSecondPlayer seeds the
  // generator from them.
  if (!data.bPvpMode_g) SeedOwnBattle();
  Log::Debug("seed for my game : {}", data.myRandomSeed_g);
  Log::Debug("seed for enemy game : {}", data.enemyRandomSeed_g);

  // What the last match was still waiting for is nothing to this one.
  PvpNetworkManager::Instance().bPlayerBossClear_ = false;
  PvpNetworkManager::Instance().bNetPlayerBossClear_ = false;
  SocketNetworkManager::Instance().bRecoverDataWateState_ = false;
}

void BattleMainMgr::OnStart() {
  DataMgr& data = DataMgr::Instance();
  bReplayMode_ = data.bReplayMode_g;
  // Must come before the layout type is read from the flag, which in turn decides what LayOutField
  // and ChooseMode do.
  if (data.IsTwoLaneMode()) data.bCooperationMode_g = true;
  gameModeType_ = data.bCooperationMode_g ? ModeType::Co_opMode : ModeType::PvpMode;
  currentStageWaveId_ = data.bNationOccupyMode_g || data.bNationSuppressMode_g ? data.stageId_g : kCoopWaveId;
  // Shows a stage's castle with its own strength before the start; StartBattle sets it again.
  if (IsStage()) ResetLocalCastle();
  LayOutField();
  ChooseMode();
  // A peer who never arrives must not keep the player waiting: the battle then goes as with one who vanished.
  if (data.bPvpMode_g) CallLater(kPeerLoadingLimit, &BattleMainMgr::StartBattle);
}

bool BattleMainMgr::IsStage() {
  return DataMgr::Instance().bStageGeneralMode_g || DataMgr::Instance().bStageHistoryMode_g;
}

void BattleMainMgr::ChooseMode() {
  const DataMgr& data = DataMgr::Instance();
  // Without the two-lane layout a battle runs as a duel, whatever the other flags say.
  if (!IsCoopLayout()) {
    currentGameMode_ = gameModePvp_;
  } else if (data.bNationOccupyMode_g) {
    currentGameMode_ = gameModeNationOccupy_;
  } else if (data.bNationSuppressMode_g) {
    currentGameMode_ = gameModeNationSuppress_;
  } else {
    currentGameMode_ = IsStage() ? gameModeStage_ : gameModeWave_;
  }
}

void BattleMainMgr::LayOutField() {
  if (!IsCoopLayout()) return;
  constexpr Vec2 kShift{0, kLaneShift};
  // Both boards move towards the middle: with a shift of 0.6, a local node at height -2 goes to
  // -1.4 and one of the second player at 2 goes to 1.4.
  for (Node* node : playerGround_) node->SetWorldPosition(node->WorldPosition() + kShift);
  for (Node* node : netPlayerGround_) node->SetWorldPosition(node->WorldPosition() - kShift);
}

void BattleMainMgr::ResetLocalCastle() {
  const ReplayControl::Strength* kept = ReplayControl::KeptPlayer();
  const int accountLevel = kept != nullptr ? kept->accountLevel : DataMgr::Instance().myInfo_g.accountLevel_;
  // On a stage the castle has as many hit points as the account has levels, so level 25 gives 25.
  // A replay takes the level from its record, since the player may have risen since then.
  playerCastleHp_ = IsStage() ? accountLevel : DataMgr::MAX_CASTLE_HP;
  battleUI_->UpdateCastleHp(playerCastleHp_, true);
}

int BattleMainMgr::GetRand(bool /*bPlayer*/, int min, int max) { return Random::Game().Range(min, max); }

void BattleMainMgr::ReportMission(MissionType type, int amount) {
  DataMgr& data = DataMgr::Instance();
  if (!data.bReplayMode_g) data.UpdateMissionProgress(type, amount);
}

void BattleMainMgr::DeferFlushes() {
  deferral_.emplace();
  // Needs the mode that ChooseMode picked, so it cannot run before OnStart.
  currentGameMode_->roundEnded.Subscribe(this, &BattleMainMgr::FlushSaves);
}

void BattleMainMgr::FlushSaves() { Storage::Instance().Flush(); }

void BattleMainMgr::StopDeferringFlushes() { deferral_.reset(); }

void BattleMainMgr::OnFixedStep() {
  if (bGameOver_) return;
  if (!bStart_) return WaitForBothSides();
  CountPlayTime();
  if (DataMgr::Instance().bPvpMode_g && !IsCoopLayout()) WatchPeer();
}

void BattleMainMgr::WaitForBothSides() {
  DataMgr& data = DataMgr::Instance();
  if (data.bPvpMode_g) {
    // The signals are cleared as they are read. This method runs on every step until the start,
    // and a signal left standing would cancel and renew the delay each time, so the battle would
    // not begin.
    if (!std::exchange(PvpNetworkManager::Instance().bNetPlayerLoadingCompleted_, false)) return;
  } else {
    if (!data.bPlayerBattleReady_ || !data.bNetPlayerBattleReady_) return;
    data.bPlayerBattleReady_ = data.bNetPlayerBattleReady_ = false;
  }
  // Removes the loading limit set in OnStart. If the peer arrives after 25 seconds, the duel is
  // due at 34, but the old call would start it at 30.
  CancelCall(&BattleMainMgr::StartBattle);
  CallLater(IsCoopLayout() ? kCoopStartDelay : kDuelStartDelay, &BattleMainMgr::StartBattle);
}

void BattleMainMgr::StartBattle() {
  // Both the loading limit and the ready signals lead here, so a second call must not reset a
  // battle under way.
  if (bStart_ || bGameOver_) return;
  bStart_ = true;
  DeferFlushes();
  SocketNetworkManager::Instance().enemySpwanWaitTime_ = 0;
  netPlayerCastleHp_ = DataMgr::MAX_CASTLE_HP;
  ResetLocalCastle();
  StartSecondPlayer();
  CmdHandler::Instance()->StartBattle();
  // Has to precede the mode's start, because it replaces currentStageWaveId_ with the wave of the
  // stage.
  ReadStageRow();
  currentGameMode_->StartBattle(currentStageWaveId_);
  FlushSaves();
}

void BattleMainMgr::StartSecondPlayer() {
  DataMgr& data = DataMgr::Instance();
  // Both ends use the room master's seed and so draw the same numbers. A master with 7 of its own
  // and 42 for the enemy takes 7; the guest holds them the other way round and takes its enemy's
  // 7.
  if (data.bPvpMode_g) return Random::Game().Seed(data.bRoomMaster_g ? data.myRandomSeed_g : data.enemyRandomSeed_g);
  data.bRoomMaster_g = true;
  if (bReplayMode_) ReplayControl::Instance()->StartBattle();
  // In a replay the computer only draws, as it did in the battle.
  if (!data.IsTwoLaneMode()) BattleAIHandler::Instance()->StartBattle();
}

void BattleMainMgr::ReadStageRow() {
  const DataMgr& data = DataMgr::Instance();
  const auto read = [&](const auto* stage, const GeneralEntity* standIn) {
    // The wave id then stays at the value from OnStart.
    if (stage == nullptr) return Log::Error("There is no stage {}", data.stageId_g);
    currentStageWaveId_ = stage->WaveId;
    // The shorter of the two lengths counts, so a longer deck in the table cannot write past the
    // array, and a shorter one leaves the remaining slots as they were.
    for (size_t slot = 0; slot < std::min(stage->EnemyCardDecks.size(), enemyGeneralInfos_.size()); ++slot) {
      const int id = stage->EnemyCardDecks[slot];
      const GeneralEntity* general = data.GetGeneral(id);
      if (general == nullptr) Log::Warning("stage id : {}, not find general : {}", data.stageId_g, id);
      enemyGeneralInfos_[slot] = general != nullptr ? general : standIn;
    }
  };
  if (data.bStageGeneralMode_g) read(data.GetStageGeneral(data.stageId_g), nullptr);
  if (data.bStageHistoryMode_g) read(data.GetStageStory(data.stageId_g), data.GetGeneral(kStandInGeneralId));
}

void BattleMainMgr::CountPlayTime() {
  playTimer_ += kTickSeconds;
  if (playTimer_ < 1) return;
  playTimer_ = 0;
  ++playTime_;
}

void BattleMainMgr::WatchPeer() {
  SocketNetworkManager& link = SocketNetworkManager::Instance();
  // The silence is not counted during a boss phase. Otherwise it grows with each step, and at 60
  // seconds the local player wins.
  link.enemySpwanWaitTime_ = currentGameMode_->bBossState_ ? 0 : link.enemySpwanWaitTime_ + kTickSeconds;
  if (link.enemySpwanWaitTime_ >= kPeerSilenceLimit) {
    link.enemySpwanWaitTime_ = 0;
    GameOver(true);
  }

  if (!link.bRecoverDataWateState_) return;
  link.recoverDataWaitTime_ += kTickSeconds;
  if (link.recoverDataWaitTime_ < kResyncLimit) return;
  // Cleared before asking, so the question comes once for each return from the background.
  link.bRecoverDataWateState_ = false;
  Outcomes::AskRestart();
}

void BattleMainMgr::OnPause() {
  Log::Debug("Go background");
  if (DataMgr::Instance().bPvpMode_g) PvpNetworkManager::Instance().SendSyncGoBackground(0);
}

// Does nothing if the deferral was already ended or had not begun.
void BattleMainMgr::OnDestroy() { StopDeferringFlushes(); }  // for a battle left before its end

void BattleMainMgr::OnResume() {
  Log::Debug("Back to game");
  if (!DataMgr::Instance().bPvpMode_g) return;
  SocketNetworkManager& link = SocketNetworkManager::Instance();
  // Starts the ten seconds that WatchPeer allows for the peer's data. The timer is set back
  // because an earlier return may have left time on it.
  link.bRecoverDataWateState_ = true;
  link.recoverDataWaitTime_ = 0;
  PvpNetworkManager::Instance().SendAskTotalData();
}

}  // namespace Vask
