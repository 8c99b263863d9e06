#include "engine/controls/TapGuard.h"

#include "engine/layout/Binder.h"

namespace Engine {

void TapGuard::Bind(Binder& layout) { layout.Property("guardSeconds", seconds_); }

bool TapGuard::IsGuarding() const { return IsRunning() && Time::Ticks() - shownAt_ < Time::TicksFor(seconds_); }

unsigned TapGuard::Gestures() const {
  constexpr unsigned kEveryGesture = kPress | kDrag | kScroll | kDrop | kWheel;
  return IsGuarding() ? kEveryGesture : 0;
}

}  // namespace Engine
