#pragma once

#include <string>

#include "skills/targeting/TargetingBase.h"

// The target strategies. Among equals each takes the enemy that arrived first, and its own before the partner's.
namespace Vask {

/// The enemy nearest to the unit.
class TargetingNearToTurret final : public TargetingBase {
 public:
  EnemyBase* UpdateTarget() override;
};

/// The enemy furthest along the road.
class TargetingNearEndPoint final : public TargetingBase {
 public:
  EnemyBase* UpdateTarget() override;
};

/// The enemy nearest to its next waypoint that has no debuff of this general; else the one furthest along.
class TargetingNearEndPointAndNoDebuff final : public TargetingBase {
 public:
  EnemyBase* UpdateTarget() override;
};

/// The enemy nearest to its next waypoint that is not marked to leave a trap; else the one furthest along.
class TargetingNearEndPointAndNoObjectDebuff final : public TargetingBase {
 public:
  EnemyBase* UpdateTarget() override;
};

/// The enemy with the most HP.
class TargetingStrongEnemy final : public TargetingBase {
 public:
  EnemyBase* UpdateTarget() override;
};

/// The enemy with the most HP that has no debuff of this general; else the one with the most HP.
class TargetingStrongEnemyAndNoDebuff final : public TargetingBase {
 public:
  EnemyBase* UpdateTarget() override;
};

/// The enemy with the least HP.
class TargetingWeakEnemy final : public TargetingBase {
 public:
  EnemyBase* UpdateTarget() override;
};

/// The enemy that the next digit of the battle's seed points at. It leaves the game's generator alone.
class TargetingRandomEnemy final : public TargetingBase {
 public:
  void SetTargeting(bool bNetworkPlay, int ownerId) override;
  EnemyBase* UpdateTarget() override;

 private:
  int NextDigit();

  std::string randomString_ = "0";
  size_t targetingCnt_ = 0;
};

}  // namespace Vask
