#pragma once

#include "skills/objects/ObjectBase.h"

namespace Vask {

class Board;

/// An object that flies to a unit's slot, acts once on whoever stands there by then, and is gone.
class UnitMissile : public ObjectBase {
 protected:
  void AimAt(const Turret& unit);
  virtual void Land(Turret& unit) = 0;

 private:
  void ActivateObject() override;

  Ref<Board> targetBoard_;
  int targetTurretSlot_ = 0;
};

/// Takes a star from a random unit of the opponent, or gives one to a partner's. The second value of the peer's is the
/// position in the local board's list that the peer drew.
class ObjectChangeStarGradeType final : public UnitMissile {
 public:
  void CreateObject(const ObjectOrder& order) override;

 private:
  void Land(Turret& unit) override;
  void GiveStar(Turret& unit) const;
};

/// A boss's meteor, which removes a unit. The second value is that unit's position in the list of the order's side.
class ObjectStarGradeDownByBossType final : public UnitMissile {
 public:
  void CreateObject(const ObjectOrder& order) override;

 private:
  void Land(Turret& unit) override;
};

}  // namespace Vask
