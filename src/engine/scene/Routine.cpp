#include "engine/scene/Routine.h"

#include <algorithm>
#include <utility>

#include "engine/base/Time.h"

namespace Engine {

Routine::promise_type::Wait Routine::promise_type::await_transform(Seconds seconds) {
  due = Time::Ticks() + std::max<int64_t>(Time::TicksFor(seconds.value), 1);
  return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Routine routine) {
  routine.Advance();
  Wait wait;
  wait.over = routine.IsDone();
  if (!wait.over) inner = std::make_unique<Routine>(std::move(routine));
  return wait;
}

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Advance() {
  promise_type& state = handle_.promise();
  if (state.inner) {
    state.inner->Advance();
    if (!state.inner->IsDone()) return;
    state.inner.reset();
  }
  if (Time::Ticks() >= state.due) handle_.resume();
}

}  // namespace Engine
