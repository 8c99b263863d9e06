#pragma once

#include <chrono>

namespace App {

/// Decides how many ticks each frame runs, so that game time keeps step with real time at any game speed.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// After a longer stall the rest of the lost time stays lost.
  static constexpr int kMostFramesCaughtUp = 8;

  explicit FramePacer(Clock::time_point start) : nextFrame_(start) {}

  /// The ticks to run now, which count as run.
  int TakeTicks(Clock::time_point now, float timeScale);
  Clock::time_point NextFrame() const { return nextFrame_; }

 private:
  Clock::time_point nextFrame_;
  float ticksOwed_ = 0;
};

}  // namespace App
