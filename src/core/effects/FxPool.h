#pragma once

#include <array>
#include <unordered_map>

#include "core/effects/ObjectPool.h"

namespace Vask {

/// The battle scene's pools of effects. It fills the pools below it when it is created, and adds one for each particle
/// effect of the effect table when it starts.
class FxPool : public Component, public SceneInstance<FxPool> {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override;
  void OnStart() override { LoadEffect(); }

  /// Null for an id without a pool.
  Node* GetEffect(int id);
  /// 0 blue, 1 gray, 2 green, 3 red, 4 yellow; null for any other.
  Node* GetBulletImpactEffect(int index);
  /// 0 the start of the battle, 1 the boss roulette; null for any other.
  Node* GetSpineEffect(int index);
  /// The depth order of the next damage number of this battle, which lies over those before it.
  int NextDamageNumberOrder();

  Ref<ObjectPool> damageNumberEffectPool;
  Ref<ObjectPool> dieEffectPool;
  Ref<ObjectPool> trapDamageEffectPool;

 private:
  void LoadEffect();

  std::array<Ref<ObjectPool>, 5> bulletImpactEffectList_;
  std::array<Ref<ObjectPool>, 2> spineEffectList_;
  std::unordered_map<int, Ref<ObjectPool>> particleEffectList_;
  int damageNumbersShown_ = 0;  ///< since the battle began, as many as its band of depth orders holds
};

}  // namespace Vask
