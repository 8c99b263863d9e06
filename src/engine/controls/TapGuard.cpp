#include "engine/controls/TapGuard.h"

#include <algorithm>

#include "engine/layout/Binder.h"

namespace Engine {

void TapGuard::Bind(Binder& layout) { layout.Property("guardSeconds", seconds_); }

void TapGuard::OnEnable() {
  constexpr float kSlowest = 0.01f;
  shownAt_ = Time::Ticks();
  guardTicks_ = Time::TicksFor(seconds_ * std::max(Time::Scale(), kSlowest));
}

bool TapGuard::IsGuarding() const { return IsRunning() && Time::Ticks() - shownAt_ < guardTicks_; }

unsigned TapGuard::Gestures() const {
  constexpr unsigned kEveryGesture = kPress | kDrag | kScroll | kDrop | kWheel;
  return IsGuarding() ? kEveryGesture : 0;
}

}  // namespace Engine
