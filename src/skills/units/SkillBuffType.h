#pragma once

#include "skills/SkillBase.h"

namespace Vask {

/// The skills that help their own side: SP at intervals, bursts of fast shooting, and three whose first factor the
/// neighbouring units read when they shoot.
class SkillBuffType final : public SkillBase {
 public:
  static bool Serves(SkillType type);

  void SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret, bool bNetworkPlayer) override;
  void UpdateSkill() override;
  float GetSkillValue() const override { return lifeTimer_ > 0 ? 1 : 0; }

 private:
  bool IsSecondFactorAWait() const override;
  float SecondFactorFloor() const override { return kShortestWait; }

  /// 0 for the kinds without a timer.
  float CoolTime() const;
  void YieldSp();
  void UpdateBurst();

  float timer_ = 0;      ///< since it last acted
  float lifeTimer_ = 0;  ///< of the running burst
};

}  // namespace Vask
