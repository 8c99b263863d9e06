/*
 * Decides how long a screen that was just shown takes every gesture. Rearm notes shownAt_, from
 * which the fixed delay runs, and seenFrom_, by which Input is asked about taps still going; the
 * guard holds while either applies.
 */
#include "engine/controls/TapGuard.h"

#include "engine/input/Input.h"
#include "engine/layout/Binder.h"

namespace Engine {

void TapGuard::Bind(Binder& layout) { layout.Property("guardSeconds", seconds_); }

void TapGuard::Rearm() {
  shownAt_ = Time::Ticks();
  seenFrom_ = Input::Delivering() ? Input::LastPressTick() - 1 : shownAt_;
}

bool TapGuard::IsGuarding() const {
  if (!IsRunning()) return false;
  return Time::Ticks() - shownAt_ < Time::TicksFor(seconds_) || CameUnderTapsStillGoing();
}

bool TapGuard::CameUnderTapsStillGoing() const { return Input::TapsGoingSince(seenFrom_); }

unsigned TapGuard::Gestures() const {
  constexpr unsigned kEveryGesture = kPress | kDrag | kScroll | kDrop | kWheel;
  return IsGuarding() ? kEveryGesture : 0;
}

}  // namespace Engine
