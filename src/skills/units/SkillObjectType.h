#pragma once

#include "skills/SkillBase.h"

namespace Vask {

struct ObjectOrder;

/// The skill that puts objects into the battle. Its object row says which, and so when: debuffs on every hit, things on
/// the road and the slow of all enemies after each cool-down, shields at a merge.
class SkillObjectType final : public SkillBase {
 public:
  void SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret, bool bNetworkPlayer) override;
  void ExcuteSkill(Node* target) override;
  void ExcuteSyncShieldSkill(Node* target, int targetUnitBuildIndex) override;
  void UpdateSkill() override;
  void UpdateLevel(int gradeLevel, int startGradeLevel, int inGameLevel) override;
  int OnBulletHit(EnemyBase& enemy) override;

 private:
  bool IsSecondFactorAWait() const override { return Installs(ObjectActiveType::Obstacle); }
  float SecondFactorFloor() const override { return kShortestWait; }

  ObjectOrder Order(Node* target = nullptr) const;
  template <class Debuff>
  void Afflict(EnemyBase& enemy) const;

  float timer_ = 0;
  float coolTime_ = 0;  ///< 0 or less: it has no timer
};

}  // namespace Vask
