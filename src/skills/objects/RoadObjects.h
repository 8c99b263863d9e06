#pragma once

#include <vector>

#include "skills/objects/ObjectBase.h"

namespace Vask {

class EnemyBase;

/// An object that flies to a place on its side's road and then acts on the enemies within its row's size, for the
/// seconds in the order's first value.
class RoadObject : public ObjectBase {
 public:
  void Bind(Binder& layout) override;

 protected:
  /// It has landed, and no boss is making its entrance.
  bool IsActing() const;
  /// Fills `findEnemyList_`.
  void FindEnemiesInReach();
  void ActivateObject() override;

  std::vector<EnemyBase*> findEnemyList_;

 private:
  int landedOrder_ = 0;  ///< its depth order once it is on the ground
};

/// Holds every enemy in reach until it falls.
class ObjectObstacleType final : public RoadObject {
 public:
  void CreateObject(const ObjectOrder& order) override;
  void OnFixedStep() override;

 private:
  void ActivateObject() override;
  void Hold();
  void Release();

  std::vector<Ref<EnemyBase>> held_;
};

/// A trap: at its row's interval it deals the owner's attack for each star to every enemy in reach.
class ObjectAttackObstacleType final : public RoadObject {
 public:
  void CreateObject(const ObjectOrder& order) override;
  void OnFixedStep() override;

 private:
  void Spring();

  float attackTimer_ = 0;
  int damage_ = 0;
};

}  // namespace Vask
