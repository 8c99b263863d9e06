// The castles, and the end of the battle.
#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/ReplayControl.h"
#include "battle/modes/BattleGameModeBase.h"
#include "battle/ui/BattleUI.h"
#include "board/BattleAIHandler.h"
#include "board/Board.h"
#include "board/enemies/EnemyBase.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "engine/base/Random.h"
#include "match/PvpNetworkManager.h"
#include "match/SocketNetworkManager.h"

namespace Vask {
namespace {

/// The outcome as the server reads it.
int ResultCode(bool won) { return won ? 0 : 1; }

int CountCrowns(const BattleMainMgr::Crowns& crowns) {
  return static_cast<int>(std::count(crowns.begin(), crowns.end(), true));
}

// Both lanes count, as these kills go out as the contributiveness of a nation battle. The sum
// stops at the limit of int rather than wrapping.
int KillsOfBothLanes() {
  int kills = 0;
  for (const PlayerState side : kBothSides) {
    for (const GeneralData& card : Board::Of(side).myGeneralDeck) kills = SaturatingAdd(kills, card.killEnemy_);
  }
  return kills;
}

// Sends what the second board's cards did, indexed by deck slot; SyncResultData copies its spans
// in the same slot order.
void SendSecondBoardScore() {
  std::array<std::int64_t, Board::kDeckSize> damage{};
  std::array<int, Board::kDeckSize> kills{};
  const auto& deck = Board::Of(PlayerState::NetPlayer).myGeneralDeck;
  for (size_t card = 0; card < deck.size(); ++card) {
    damage[card] = deck[card].attackDamage_;
    kills[card] = deck[card].killEnemy_;
  }
  PvpNetworkManager::Instance().SendSyncResultData(damage, kills);
}

}  // namespace

// Hits that land after the end change nothing, so the HP shown stays that of the deciding moment.
// In the co-op layout bPlayer is not looked at.
void BattleMainMgr::HitToCastle(int damage, bool bPlayer) {
  const DataMgr& data = DataMgr::Instance();
  if (data.cheatNoDamage_g || data.isTutorialMode_g || bGameOver_) return;

  if (IsCoopLayout()) {
    // The lanes of a stage share the player's castle; elsewhere the first enemy through ends the battle.
    if (IsStage()) LowerCastle(damage, true);
    // Outside a stage no HP is taken off here: the battle is lost with the castle still at its old
    // value.
    if (!IsStage() || playerCastleHp_ == 0) GameOver(false);
  } else if (bPlayer) {
    HitLocalCastle(damage);
  } else if (!data.bPvpMode_g) {  // a person reports their own castle: the mirror may be wrong
    LowerCastle(damage, false);
    if (netPlayerCastleHp_ == 0) GameOver(true);
  }
}

void BattleMainMgr::HitLocalCastle(int damage) {
  LowerCastle(damage, true);
  // Sent after the clamp and before the test, so the last blow is reported too, as the 0 that
  // SyncEnemyHp turns into a win.
  PvpNetworkManager::Instance().SendSyncEnemyHp(playerCastleHp_);
  if (playerCastleHp_ > 0) return;
  // Goes out before GameOver, which in a match calls SendQuit.
  SendSecondBoardScore();
  GameOver(false);
}

void BattleMainMgr::LowerCastle(int damage, bool bPlayer) {
  int& hp = bPlayer ? playerCastleHp_ : netPlayerCastleHp_;
  // A castle at 3 that takes 5 would be at -2 and is raised to 0, so the tests for exactly 0 hold.
  hp = std::max(SaturatingSub(hp, damage), 0);
  battleUI_->UpdateCastleHp(hp, bPlayer);
}

void BattleMainMgr::SyncEnemyHp(int hp) {
  netPlayerCastleHp_ = std::clamp(hp, 0, DataMgr::MAX_CASTLE_HP);
  battleUI_->UpdateCastleHp(netPlayerCastleHp_, false);
  if (netPlayerCastleHp_ == 0) GameOver(true);
}

void BattleMainMgr::SyncResultData(std::span<const std::int64_t> attackDamage, std::span<const int> killCnt) {
  // Extra entries are cut off at kDeckSize; with fewer, the remaining slots keep what they had.
  std::copy_n(attackDamage.begin(), std::min<size_t>(attackDamage.size(), kDeckSize), resultEnemyAttackDamage_.begin());
  std::copy_n(killCnt.begin(), std::min<size_t>(killCnt.size(), kDeckSize), resultEnemyKillCnt_.begin());
}

void BattleMainMgr::GameOver(bool bWinPlayer) {
  // The first call decides. A later one, such as a second enemy getting through or a late HP
  // report, returns here, so the result is neither recorded nor reported twice.
  if (std::exchange(bGameOver_, true)) return;
  battleUI_->CloseTutorial();
  // Must come before ReportResult, which reads the winner and the crowns.
  SetWinner(bWinPlayer);
  bStart_ = false;
  DataMgr::Instance().bPlayerBattleReady_ = false;
  DataMgr::Instance().bNetPlayerBattleReady_ = false;
  BattleAIHandler::Instance()->EndBattle();
  currentGameMode_->EndBattle();
  for (const PlayerState side : kBothSides) {
    for (EnemyBase* enemy : Board::Of(side).enemyList_) {
      if (enemy != nullptr) enemy->DestoryEffect();
    }
  }
  if (!bReplayMode_) ReplayControl::Instance()->Record();

  // Settled before ReportResult, which sends it for nation battles. In a stage the count is left
  // as it stands.
  if (!IsStage()) resultWaveCnt_ = currentGameMode_->totalWaveIndex_;
  ReportResult();
  // A mode may count its last deeds after this call, within the same tick.
  CallLater(0, &BattleMainMgr::StopDeferringFlushes);
}

// Keeps the flag and both win crowns in step. OnMatchGameResult calls it again to turn a loss into
// a win.
void BattleMainMgr::SetWinner(bool bWinPlayer) {
  bWinPlayer_ = bWinPlayer;
  resultCrownFlag_[kCrownWin] = bWinPlayer;
  resultCrownEnemyFlag_[kCrownWin] = !bWinPlayer;
}

void BattleMainMgr::ReportResult() {
  const DataMgr& data = DataMgr::Instance();
  if (!bReplayMode_) {
    if (data.bPvpMode_g || data.bPvpBotMode_g) return ReportMatch();
    if (data.bNationOccupyMode_g) {
      return SendNationConquestResult(data.nationOccupyInfo_g.currentBattleRegion_, resultWaveCnt_, KillsOfBothLanes());
    }
    if (data.bNationSuppressMode_g) {
      return SendNationSuppressionResult(data.nationSuppressInfo_g.currentBattleRegion_, resultWaveCnt_,
                                         KillsOfBothLanes());
    }
    if (data.bStageHistoryMode_g) {
      return SendHistoryResult(ResultCode(bWinPlayer_), data.stageHistoryDifficulty_g, HistoryStageId());
    }
  }
  // Reached by a replay and by battles that upload nothing. The others get this screen from
  // Upload, once their reply is credited.
  ShowGameOver();
  Random::Game().Seed(0);
}

void BattleMainMgr::ReportMatch() {
  const DataMgr& data = DataMgr::Instance();
  SocketNetworkManager::Instance().SendQuit();
  const bool coop = data.roomType_ == PvpNetworkManager::kCoopRoom;
  if (!coop && bWinPlayer_) ReportMission(MissionType::PvpWinCnt);
  // The result is the wave count in co-op, else 0 for a win and 1 for a loss. Crowns go winner
  // first: a local loss with 1 crown against 2 sends 2, then 1.
  SendMatchGameResult(data.matchID_g, data.roomType_ + 1, data.matchUserID_g,
                      coop ? currentGameMode_->totalWaveIndex_ : ResultCode(bWinPlayer_),
                      CountCrowns(bWinPlayer_ ? resultCrownFlag_ : resultCrownEnemyFlag_),
                      CountCrowns(bWinPlayer_ ? resultCrownEnemyFlag_ : resultCrownFlag_));
  Random::Game().Seed(0);
}

// Reads the winner when the screen opens, so a result that the reply overturned is shown as the
// win it became.
void BattleMainMgr::ShowGameOver() { battleUI_->ShowGameOverUI(bWinPlayer_, false); }

}  // namespace Vask
