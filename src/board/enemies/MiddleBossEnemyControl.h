#pragma once

#include "board/enemies/GreatEnemy.h"

namespace Vask {

/// A middle boss: a slow, strong enemy without skills.
class MiddleBossEnemyControl : public GreatEnemy {
 public:
  MiddleBossEnemyControl();
  void OnFixedStep() override;

  void SetUnitData(const GeneralData& unitData, bool bNetworkPlay);
  void DestroyEnemy(bool bNoAnimation) override;

 private:
  void Die(Turret* ownerUnit) override;
  void Leak() override;
};

}  // namespace Vask
