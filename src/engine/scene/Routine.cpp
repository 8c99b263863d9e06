/*
 * Lets a coroutine sleep until a due tick, with each Routine owning at most one coroutine frame.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <utility>

#include "engine/base/Time.h"

namespace Engine {

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
  // The minimum of 1 keeps NextFrame, which asks for 0 seconds, from resuming within the same
  // tick.
  due = Time::Ticks() + std::max<int64_t>(Time::TicksFor(seconds.value), 1);
  return {};
}

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame passes to `other`, whose destructor frees it.
  std::swap(handle_, other.handle_);
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Advance() {
  if (Time::Ticks() >= handle_.promise().due) handle_.resume();
}

}  // namespace Engine
