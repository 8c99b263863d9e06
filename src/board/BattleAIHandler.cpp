#include "board/BattleAIHandler.h"

#include "battle/BattleMainMgr.h"
#include "board/NetPlayGameControl.h"
#include "engine/base/Random.h"

namespace Vask {
namespace {

constexpr float kSecondsBetweenActions = 0.5f;

}  // namespace

void BattleAIHandler::StartBattle() {
  bStart_ = true;
  aiTimer_ = 0;
}

void BattleAIHandler::OnFixedStep() {
  if (!bStart_) return;
  aiTimer_ += kTickSeconds;
  if (aiTimer_ < kSecondsBetweenActions) return;
  aiTimer_ = 0;

  NetPlayGameControl& board = *NetPlayGameControl::Instance();
  // The choice is drawn in a replay too, so that every draw after it comes as it did in the battle.
  const bool mayMove = !BattleMainMgr::Instance()->bReplayMode_;
  if (board.HasFreeSlot()) {
    if (mayMove) board.CreateNetUnitTurret();
  } else if (Random::Game().Range(0, 2) == 1) {
    if (mayMove) board.MixNetUnitTurret();
  } else if (mayMove) {
    board.UpgradeNetUnitTurret();
  }
}

}  // namespace Vask
