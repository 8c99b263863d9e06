#pragma once

#include "skills/objects/ObjectBase.h"

namespace Vask {

/// Flies to a random friendly unit and stays on it until it has absorbed one hostile effect. The order's target is the
/// other unit of the merge that made it, and its second value the slot that the peer reported.
class ObjectShieldType final : public ObjectBase {
 public:
  void CreateObject(const ObjectOrder& order) override;
  void OnFrame() override;

 private:
  Turret* DrawTarget(const Turret* exceptionTurret) const;
  void ActivateObject() override;

  Ref<Turret> targetTurret_;
};

}  // namespace Vask
