/*
 * Runs a middle boss by handing its fixed look to GreatEnemy and ordering the shared steps for
 * walking, dying and breaking through.
 */
#include "board/enemies/MiddleBossEnemyControl.h"

#include "board/Turret.h"
#include "core/tables/GameConstants.h"

namespace Vask {

// With order 2999, the enemy of index 3 is drawn at 2996, and index 1000 starts at 2999 again.
MiddleBossEnemyControl::MiddleBossEnemyControl()
    : GreatEnemy(
          {.originScale = 0.4f, .hitScale = 0.45f, .deathScale = 0.6f, .order = 2999, .facePath = "FaceIcon/ICon"}) {}

void MiddleBossEnemyControl::SetUnitData(const GeneralData& unitData, bool bNetworkPlay) {
  SetUp(EnemyType::MiddleBoss, unitData, bNetworkPlay);
  // ShowGeneral reads unitData_ rather than the argument, so it has to follow SetUp.
  ShowGeneral();
}

void MiddleBossEnemyControl::OnFixedStep() {
  if (!bMove_ || !IsActing()) return;
  Walk(SlowedSpeed());
  UpdateDebuffObjects();
}

void MiddleBossEnemyControl::Die(Turret* ownerUnit) {
  if (ownerUnit != nullptr) ownerUnit->AddKillEnemy(1);
  LeaveBoard(true);
  PassOn();
  Fall();
}

void MiddleBossEnemyControl::Leak() { BreakThrough(GameConstants::MIDDLE_BOSS_TO_CASTLE_DAMAGE); }

void MiddleBossEnemyControl::DestroyEnemy(bool /*bNoAnimation*/) { Vanish(); }

}  // namespace Vask
