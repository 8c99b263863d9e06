#pragma once

#include <string>
#include <vector>

#include "board/enemies/EnemyBase.h"

namespace Vask {

/// A normal enemy: a face with a class badge and an HP bar.
class StageEnemyControl : public EnemyBase {
 public:
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  void SetUnitData(const GeneralData& unitData, bool bNetworkPlay);
  void DestroyEnemy(bool bNoAnimaiton) override;

 private:
  void ShowHp() override;
  void Die(Turret* ownerUnit) override;
  void Leak() override;
  void UpdateDepth();

  Ref<Image> faceIcon;
  Ref<Image> enemyClassImg;
  Ref<Image> hpBar_;
  std::vector<std::string> enemyClassImgs;
};

}  // namespace Vask
