#pragma once

#include "skills/objects/EnemyDebuff.h"

namespace Vask {

/// Takes the share of speed in the first value from an enemy, up to three times over, or once from every enemy of its
/// side. The enemy keeps the result; a slow never wears off.
class ObjectSlowMoveType final : public EnemyDebuff {
 public:
  void CreateObject(const ObjectOrder& order) override;

 private:
  bool TakesHold(const EnemyBase& enemy) const;
  void SlowAll(float share) const;
  void Stack(float share);
};

/// Has a small chance to hold its enemy for the seconds in the first value.
class ObjectStopMoveType final : public EnemyDebuff {
 public:
  void CreateObject(const ObjectOrder& order) override;
  void OnFixedStep() override;
  void DestroyObject() override;

  /// An enemy that has been held, or has resisted, is never tried again.
  bool IsSpent() const { return m_lifeTime > 0; }
};

}  // namespace Vask
