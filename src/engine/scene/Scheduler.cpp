/*
 * Keeps delayed calls and routines in two queues and runs the due ones in the order they were
 * added. Cancelling only clears an entry's owner; the next run skips such entries and erases them
 * once its loop is over.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace Engine {

void Scheduler::Schedule(const Object& owner, float seconds, float interval, Component::CallKey key,
                         std::function<void()> call) {
  calls_.push_back({&owner, Time::Ticks() + Time::TicksFor(seconds), Time::TicksFor(interval), key, std::move(call)});
}

void Scheduler::Cancel(const Object& owner, Component::CallKey key) {
  for (Call& call : calls_) {
    if (call.owner == &owner && call.key == key) call.owner = nullptr;
  }
}

void Scheduler::CancelAll(const Object& owner) {
  for (Call& call : calls_) {
    if (call.owner == &owner) call.owner = nullptr;
  }
}

bool Scheduler::IsScheduled(const Object& owner, Component::CallKey key) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& call) { return call.owner == &owner && call.key == key; });
}

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
  // Counting before use makes the first id 1, which leaves 0 for RoutineId::None.
  const RoutineId id{++routinesStarted_};
  routines_.push_back({&owner, id, std::move(routine)});
  // Runs the routine up to its first wait right away, before the caller has its id.
  routines_.back().routine.Advance();
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (Running& running : routines_) {
    if (running.id == id) running.owner = nullptr;
  }
}

void Scheduler::StopAll(const Component& owner) {
  for (Running& running : routines_) {
    if (running.owner == &owner) running.owner = nullptr;
  }
}

void Scheduler::RunCalls() {
  const int64_t now = Time::Ticks();
  // The count is fixed up front, so calls added during the run wait for the next one. Indices are
  // used because adding to a deque invalidates iterators, though not references.
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    Call& call = calls_[i];
    if (call.due > now || !call.owner) continue;
    // Settled before the call, so that a one-shot no longer finds itself scheduled and a repeating
    // call can cancel itself. The next due tick counts from now: with interval 30, a call due at
    // 100 but run at 102 comes again at 132.
    call.due = now + call.interval;
    if (call.interval == 0) call.owner = nullptr;
    call.call();
  }
  std::erase_if(calls_, [](const Call& call) { return !call.owner; });
}

void Scheduler::RunRoutines() {
  const auto isOver = [](const Running& running) { return !running.owner || running.routine.IsDone(); };
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    // A finished coroutine must not be resumed, hence the check before each Advance.
    if (!isOver(routines_[i])) routines_[i].routine.Advance();
  }
  std::erase_if(routines_, isOver);
}

void Scheduler::Clear() {
  calls_.clear();
  routines_.clear();
}

}  // namespace Engine
