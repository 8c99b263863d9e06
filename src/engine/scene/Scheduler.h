#pragma once

#include <deque>
#include <functional>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The delayed calls and routines of all components. Those that are due run in the order in which they were made.
class Scheduler : public Service<Scheduler> {
 public:
  /// An `interval` above 0 repeats the call.
  void Schedule(const Object& owner, float seconds, float interval, Component::CallKey key, std::function<void()> call);
  void Cancel(const Object& owner, Component::CallKey key);
  void CancelAll(const Object& owner);
  bool IsScheduled(const Object& owner, Component::CallKey key) const;

  RoutineId Start(const Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);

  void RunCalls();
  void RunRoutines();
  void Clear();

 private:
  // An entry ends by losing its owner and is only removed between runs, as it may be the one that is running.
  struct Call {
    Ref<const Object> owner;
    int64_t due;
    int64_t interval;
    Component::CallKey key;
    std::function<void()> call;
  };
  struct Running {
    Ref<const Component> owner;
    RoutineId id;
    Routine routine;
  };

  // Deques, because what runs adds entries and must not be moved by that.
  std::deque<Call> calls_;
  std::deque<Running> routines_;
  uint64_t routinesStarted_ = 0;
};

}  // namespace Engine
