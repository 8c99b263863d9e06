/*
 * Queues what the platform reports as closures and runs them in order when `Deliver` is called.
 * That call first resets the flags of the last tick and advances the player's clock; then presses
 * and moves reach the pointer, and text reaches the focused field.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/device/System.h"
#include "engine/scene/Stage.h"

namespace Engine {

Vec2 Input::PointerWorldPosition() { return CanvasToWorld(PointerPosition()) + Stage::Instance().CameraPosition(); }

void Input::Press(Vec2 pixel) {
  Queue([this, pixel] {
    pointerWentDown_ = true;
    CountPress();
    pointer_.Press(pixel);
    // Comes after the pointer has handled the press, since only then does `Pressed` name the new
    // target. Pressing the focused field itself keeps the focus.
    if (focus_ && pointer_.Pressed() != &focus_->GetNode()) SetFocus(nullptr);
  });
}

bool Input::TapsGoing() {
  const Input& input = Instance();
  return input.lastPressAt_ && input.playerSeconds_ - *input.lastPressAt_ < kTapRunPauseSeconds;
}

// Before the press is delivered, so that whatever it reaches knows which run it belongs to.
void Input::CountPress() {
  if (!TapsGoing()) tapRunBegan_ = Time::Ticks();
  lastPressAt_ = playerSeconds_;
  lastPressTick_ = Time::Ticks();
}

void Input::Move(Vec2 pixel) {
  // One move a tick, so that the size of a drag's steps does not depend on how often the mouse reports.
  if (lastQueuedIsMove_) queue_.pop_back();
  Queue([this, pixel] { pointer_.Move(pixel); });
  lastQueuedIsMove_ = true;
}

void Input::Release(Vec2 pixel) {
  Queue([this, pixel] { pointer_.Release(pixel); });
}

void Input::Wheel(Vec2 pixel, float notches) {
  Queue([this, pixel, notches] { pointer_.TurnWheel(pixel, notches); });
}

void Input::Type(std::string text) {
  QueueForFocus([text = std::move(text)](TextReceiver& field) { field.OnText(text); });
}

void Input::Compose(std::string text) {
  QueueForFocus([text = std::move(text)](TextReceiver& field) { field.OnComposition(text); });
}

void Input::Key(EditKey key) {
  QueueForFocus([key](TextReceiver& field) { field.OnKey(key); });
}

void Input::Paste() {
  QueueForFocus([](TextReceiver& field) { field.OnText(System::Instance().Clipboard()); });
}

void Input::Back() {
  Queue([this] { backPressed_ = true; });
}

std::optional<Rect> Input::FocusRect() const {
  if (!focus_) return std::nullopt;
  return focus_->GetNode().CanvasRect();
}

void Input::SetFocus(Component* receiver) {
  // The focus changes before the old field hears of it, so `HasFocus` is already false for that
  // field in `OnFocusLost`.
  Component* previous = std::exchange(focus_, receiver);
  if (previous == receiver) return;
  if (auto* field = dynamic_cast<TextReceiver*>(previous)) field->OnFocusLost();
}

void Input::Deliver() {
  // Clearing `lastQueuedIsMove_` along with the queue keeps `Move` from popping an empty one.
  backPressed_ = pointerWentDown_ = lastQueuedIsMove_ = false;
  // At a speed of 2 a tick adds half of `kTickSeconds`; at 0 the clock stands still, which also
  // avoids the division.
  if (Time::Scale() > 0) playerSeconds_ += kTickSeconds / Time::Scale();
  delivering_ = true;
  // The queue is emptied before the loop, so what a handler queues waits for the next delivery.
  for (const auto& event : std::exchange(queue_, {})) event();
  delivering_ = false;
}

void Input::Cancel() {
  queue_.clear();
  lastQueuedIsMove_ = false;
  pointer_.Cancel();
}

void Input::Queue(std::function<void()> event) {
  queue_.push_back(std::move(event));
  lastQueuedIsMove_ = false;
}

void Input::QueueForFocus(std::function<void(TextReceiver&)> event) {
  // The focus is looked up on delivery, so text queued behind a press goes to the field which that
  // press focused.
  Queue([this, event = std::move(event)] {
    if (auto* field = dynamic_cast<TextReceiver*>(focus_.Get())) event(*field);
  });
}

}  // namespace Engine
