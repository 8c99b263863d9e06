#pragma once

#include "core/Prelude.h"

namespace Vask {

class EnemyHpUIControl;

/// The pooled number that rises from a hit or a healing.
class DamageNumberEffect : public Component {
 public:
  /// Takes one from the battle's pool and starts it at a place in the world.
  static void Show(Vec2 position, int damage, bool bCritical, bool bHeal = false);

  void Bind(Binder& layout) override;
  void OnCreate() override;
  void OnFrame() override;

  /// Starts from where it is.
  void CreateFx(int damage, bool bCritical, bool bHeal);

 private:
  Ref<EnemyHpUIControl> numberControl;
  Vec2 start_{};
  float age_ = 0;
  Vec2 offset_{};  ///< where the digits stand in it before they are spread
};

/// The SP that rise from a unit which has earned them. It destroys itself.
class SpGainEffect : public Component {
 public:
  void Bind(Binder& layout) override;

  void CreateFx(int sp);
  void DestroyEffect() { GetNode().Destroy(); }

 private:
  Ref<Text> numberText_;
};

/// The new level over a unit whose card was levelled up. Layout: Battle/LevelUpEffect.
class LevelUpEffect : public Component {
 public:
  void Bind(Binder& layout) override;

  void CreateEffect(int level);

 private:
  Ref<Text> levelText_;
};

}  // namespace Vask
