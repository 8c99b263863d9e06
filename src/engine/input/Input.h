#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Service.h"
#include "engine/input/Pointer.h"
#include "engine/input/TextReceiver.h"

namespace Engine {

/// The player's input. The platform queues it at any time, and the next tick delivers it before anything else.
/// Positions are canvas pixels from the top left.
class Input : public Service<Input> {
 public:
  // For the game.
  /// True throughout the tick that delivered the back key.
  static bool BackPressed() { return Instance().backPressed_; }
  /// The same, and keeps the key from all that ask later in the tick.
  static bool TakeBack() { return std::exchange(Instance().backPressed_, false); }
  /// True throughout the tick that delivered a press, whatever it hit.
  static bool PointerWentDown() { return Instance().pointerWentDown_; }
  static Vec2 PointerPosition() { return Instance().pointer_.Position(); }
  static Vec2 PointerWorldPosition();

  /// A pause this long between two presses ends a run of taps: time enough to have looked up at the screen. They are
  /// the player's seconds, whatever the game's speed.
  static constexpr float kTapRunPauseSeconds = 0.25f;
  /// Whether a run of taps is going on: the last press was less than that pause ago.
  static bool TapsGoing();
  /// The tick of the first press of the latest run, going or not.
  static int64_t TapRunBegan() { return Instance().tapRunBegan_; }
  /// Whether a run of taps that was already going on at the tick goes on still: a screen that came up then has not
  /// been looked at yet.
  static bool TapsGoingSince(int64_t tick) { return TapsGoing() && TapRunBegan() <= tick; }
  /// The tick of the latest press.
  static int64_t LastPressTick() { return Instance().lastPressTick_; }
  /// Whether the player's input is being delivered: what a handler does now, the player's gesture did.
  static bool Delivering() { return Instance().delivering_; }

  // For the platform.
  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release(Vec2 pixel);
  /// Positive notches are away from the player.
  void Wheel(Vec2 pixel, float notches);
  void Type(std::string text);
  /// The input method's uncommitted text.
  void Compose(std::string text);
  void Key(EditKey key);
  /// Types the clipboard's text.
  void Paste();
  void Back();
  /// The rectangle of the field that has the focus; none when nothing takes text.
  std::optional<Rect> FocusRect() const;

  // For text fields.
  /// Gives the keyboard to a component that is a `TextReceiver`, or to none.
  void SetFocus(Component* receiver);
  bool HasFocus(const Component& receiver) const { return focus_.Get() == &receiver; }

  // For the runtime.
  void Deliver();
  /// Ends the touch under way, and drops what is queued.
  void Cancel();

 private:
  void Queue(std::function<void()> event);
  void QueueForFocus(std::function<void(TextReceiver&)> event);
  void CountPress();

  std::vector<std::function<void()>> queue_;
  bool lastQueuedIsMove_ = false;
  Pointer pointer_;
  Ref<Component> focus_;
  bool backPressed_ = false;
  bool pointerWentDown_ = false;
  /// The ticks delivered so far, each as long as the player sees it at the game's speed at the time.
  double playerSeconds_ = 0;
  std::optional<double> lastPressAt_;
  int64_t tapRunBegan_ = 0;
  int64_t lastPressTick_ = 0;
  bool delivering_ = false;
};

}  // namespace Engine
