#pragma once

#include <coroutine>
#include <cstdint>

namespace Engine {

/// `co_await Seconds(1.5f)` waits for game time, at least one tick.
struct Seconds {
  explicit Seconds(float seconds) : value(seconds) {}
  float value;
};

/// `co_await NextFrame()` waits for the next tick.
struct NextFrame {};

/// A coroutine that runs across ticks once a component has started it.
/// Its arguments should be values: a reference, or a lambda's capture, does not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    int64_t due = 0;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Seconds seconds);
    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds(0)); }
  };

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Runs on to the next wait, if the present one is over.
  void Advance();
  bool IsDone() const { return handle_.done(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

/// Names a started routine, so that it can be stopped.
enum class RoutineId : uint64_t { None };

}  // namespace Engine
