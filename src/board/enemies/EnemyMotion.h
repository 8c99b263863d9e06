#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The look of an enemy in motion: it steps along as it walks, flashes and pulses when hit and leans and fades as it
/// dies. It sits beside the enemy on its node and is decoration: it moves only the body below, and sizes and fades the
/// node only in a pulse and in its last moment. A hit runs on its clock; a death on the enemy's, which ends the enemy.
class EnemyMotion : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  /// At each hit its node grows from `rest` towards `swollen` anew. Without this a hit leaves its size alone.
  void PulseBetween(float rest, float swollen);
  void Hit();
  /// The start of its death, which ends any hit that shows.
  void Fall();
  /// Its death so far, from 0 at the blow to 1 at its end.
  void ShowDeath(float dying);

 private:
  static constexpr float kNever = -1;

  /// Advances its walk, its flash and its swell by a tick, and answers whether it stays at rest as it was posed.
  bool Advance();
  void Pose() const;
  void PoseSize() const;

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
  /// Since the flash began. Hits while it shows or darkens start none, so that a stream of them flickers.
  float sinceFlash_ = kNever;
  /// Since the latest hit, while its swell lasts; only for one that pulses.
  float sinceHit_ = kNever;
  float dying_ = kNever;  ///< as `ShowDeath` was last told
  float leaning_ = 1;     ///< the side that it falls to
  float restSize_ = 1;
  float swollenSize_ = 1;
};

}  // namespace Vask
