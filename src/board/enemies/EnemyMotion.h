#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The look of an enemy in motion: it steps along as it walks, flashes when hit and fades as it dies. It sits beside
/// the enemy on its node and is decoration: it moves only the body below, and fades the node in its last moment.
class EnemyMotion : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void Flash();
  /// The start of its death, which lasts that long.
  void Fall(float seconds);

 private:
  static constexpr float kNever = -1;

  /// Advances the clocks of its walk, its hit and its fall, and answers whether it stays at rest as it was posed.
  bool Advance();
  void Pose() const;

  Ref<Node> body;
  Ref<Node> flash;
  Ref<Node> shadow;
  float stride_ = 0.2f;  ///< the way in the world that one step takes
  float hop_ = 0.04f;    ///< how high a step lifts the body, in its parent's units

  Vec2 restPosition_{};
  Vec2 restScale_{1, 1};
  Vec2 lastPosition_{};
  float phase_ = 0;    ///< in steps
  float walking_ = 0;  ///< from 0 standing to 1 in full stride
  float sinceHit_ = kNever;
  float sinceFall_ = kNever;
  float fallSeconds_ = 1;
  float leaning_ = 1;  ///< the side that it falls to
};

}  // namespace Vask
