#pragma once

#include "engine/Fwd.h"
#include "engine/base/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Engine {

/// Turns the finger's presses and moves into the gestures of `PointerHandler`s.
class Pointer {
 public:
  /// How far the pointer travels, in canvas pixels, before a press becomes a drag.
  static constexpr float kDragThreshold = 18;

  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release(Vec2 pixel);
  void TurnWheel(Vec2 pixel, float notches);
  /// Ends a touch without a tap or a drop.
  void Cancel();

  Vec2 Position() const { return position_; }
  bool IsDown() const { return phase_ != Phase::Up; }
  Node* Pressed() const { return pressed_; }

 private:
  enum class Phase { Up, Resting, Moving };

  PointerEvent EventSince(Vec2 earlier) const;
  void BeginDrag(const PointerEvent& event);
  void Finish(Node* tapped, Node* droppedOn);

  Phase phase_ = Phase::Up;
  Vec2 position_{};
  Vec2 pressPosition_{};
  Ref<Node> pressed_;
  Ref<Node> grabbed_;
  Ref<Node> dragged_;
};

}  // namespace Engine
