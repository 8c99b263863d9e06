#pragma once

#include <string_view>

#include "board/enemies/EnemyBase.h"

namespace Vask {

class EnemyHpUIControl;

/// What middle bosses and bosses share: their HP is a number, and their look pulses at a hit.
class GreatEnemy : public EnemyBase {
 public:
  void Bind(Binder& layout) override;

 protected:
  /// The scales of its node, and the depth order of the first of its kind.
  struct Look {
    float originScale;
    float hitScale;
    float deathScale;
    int order;
    std::string_view facePath;
  };

  explicit GreatEnemy(const Look& look) : look_(look) {}

  void ShowGeneral();
  void ShowHp() override;
  /// Drops its trap and plays its death.
  void Fall();

 private:
  Look look_;
  Ref<Image> faceIcon;
  Ref<EnemyHpUIControl> hpUIControl;
};

}  // namespace Vask
