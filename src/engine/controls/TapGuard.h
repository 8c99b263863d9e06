#pragma once

#include <cstdint>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Keeps a screen that has just come up from the taps that were meant for what stood there before. For a while after
/// its node is shown it takes every gesture over the node's rectangle, its children's included, and does nothing with
/// them; a press that began before then ends on it too, and so is no tap on anything.
class TapGuard : public Component, public PointerHandler {
 public:
  /// About the time that a person takes to see a new screen and answer it.
  static constexpr float kReactionSeconds = 0.5f;

  void Bind(Binder& layout) override;
  void OnEnable() override { shownAt_ = Time::Ticks(); }

  bool IsGuarding() const;
  unsigned Gestures() const override;
  bool CoversChildren() const override { return IsGuarding(); }

 private:
  float seconds_ = kReactionSeconds;
  int64_t shownAt_ = 0;
};

}  // namespace Engine
