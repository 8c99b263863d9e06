/*
 * Turns elapsed real time into a whole number of ticks, carrying fractions of a tick over to later
 * calls.
 */
#include "app/FramePacer.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace App {

int FramePacer::TakeTicks(Clock::time_point now, float timeScale) {
  constexpr auto kFrame = std::chrono::round<Clock::duration>(std::chrono::duration<float>(Engine::kTickSeconds));
  if (now < nextFrame_) return 0;
  const auto framesDue = (now - nextFrame_) / kFrame + 1;
  nextFrame_ += framesDue * kFrame;

  ticksOwed_ += static_cast<float>(std::min<int64_t>(framesDue, kMostFramesCaughtUp)) * std::max(timeScale, 0.0f);
  // At half speed one frame owes 0.5 and runs nothing; the next brings it to 1 and runs one tick.
  const int ticks = static_cast<int>(ticksOwed_);
  ticksOwed_ -= static_cast<float>(ticks);
  return ticks;
}

}  // namespace App
