#pragma once

#include <cstdint>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Keeps a screen that has just come up from the taps that were meant for what stood there before. For a while after
/// its node is shown, and for as long as a run of taps that was going on then goes on, it takes every gesture over the
/// node's rectangle, its children's included, and does nothing with them; a press that began before then ends on it
/// too, and so is no tap on anything. The first tap after the run has paused counts.
class TapGuard : public Component, public PointerHandler {
 public:
  /// About the time that a person takes to see a new screen and answer it.
  static constexpr float kReactionSeconds = 0.5f;

  void Bind(Binder& layout) override;
  void OnEnable() override { Rearm(); }

  /// Guards anew, as for a screen shown again while it stood. One that the player's own tap brings up has been seen
  /// from that tap on: it holds a run of taps only if that tap went on with one, and otherwise takes the next tap.
  void Rearm();

  bool IsGuarding() const;
  unsigned Gestures() const override;
  bool CoversChildren() const override { return IsGuarding(); }

 private:
  /// A player who is tapping away as the screen comes up has not looked at it until they stop.
  bool CameUnderTapsStillGoing() const;

  float seconds_ = kReactionSeconds;
  int64_t shownAt_ = 0;
  /// The tick from which the player has seen the screen: a run of taps that began after it was meant for it.
  int64_t seenFrom_ = 0;
};

}  // namespace Engine
