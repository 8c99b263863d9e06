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
  if (!bStart_ || BattleMainMgr::Instance()->bReplayMode_) return;
  aiTimer_ += kTickSeconds;
  if (aiTimer_ < kSecondsBetweenActions) return;
  aiTimer_ = 0;

  NetPlayGameControl& board = *NetPlayGameControl::Instance();
  if (board.HasFreeSlot()) {
    board.CreateNetUnitTurret();
  } else if (Random::Game().Range(0, 2) == 1) {
    board.MixNetUnitTurret();
  } else {
    board.UpgradeNetUnitTurret();
  }
}

}  // namespace Vask
