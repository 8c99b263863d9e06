#pragma once

#include "core/Prelude.h"

namespace Vask {

struct EffectInfo;

/// A pooled animation that plays once and returns to its pool.
class SpineEffect : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override;

  void CreateFx(const EffectInfo& effectInfo);

 private:
  void OnEndEffect();

  Ref<Animator> spineEffect_;
};

}  // namespace Vask
