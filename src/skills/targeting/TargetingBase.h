#pragma once

#include "core/Prelude.h"

namespace Vask {

class EnemyBase;

/// How a unit chooses whom to attack. No strategy has a range; in co-operative battles each also sees the partner's
/// enemies on the shared part of the road.
class TargetingBase : public Component {
 public:
  /// `ownerId` is the unit's general, by which it knows its own debuffs.
  virtual void SetTargeting(bool bNetworkPlay, int ownerId);
  /// The enemy to attack, or null.
  virtual EnemyBase* UpdateTarget() { return nullptr; }

 protected:
  bool bNetworkPlay_ = false;
  int ownerId_ = 0;
};

}  // namespace Vask
