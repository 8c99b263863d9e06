#pragma once

#include <atomic>
#include <chrono>

#include "server/base/SteadyTime.h"

namespace Testing {

/// A steady clock for the servers that stands still until the test moves it on, so that a deadline passes when the
/// test says and not when the machine happens to get round to it.
class StillClock {
 public:
  /// It reads this clock, which must outlive it.
  Server::SteadyTime Reading() {
    return [this] { return now_.load(); };
  }
  void Advance(std::chrono::milliseconds time) { now_ = now_.load() + time; }

 private:
  std::atomic<std::chrono::steady_clock::time_point> now_ = std::chrono::steady_clock::now();
};

}  // namespace Testing
