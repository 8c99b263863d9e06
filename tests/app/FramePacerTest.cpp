/*
 * Checks how many ticks the pacer hands out at various frame lengths and speeds, and after a
 * stall.
 */
#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace App {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Clock::time_point kStart{1h};

TEST(FramePacer, RunsSixtyTicksASecondTimesTheSpeedOnAnyDisplay) {
  for (const auto frame : {4ms, 17ms, 50ms}) {
    for (const float speed : {0.5f, 1.0f, 4.0f}) {
      FramePacer pacer(kStart);
      int ticks = 0;
      for (auto now = kStart; now < kStart + 10s; now += frame) ticks += pacer.TakeTicks(now, speed);
      // Allows for one 50 ms frame, 3 ticks times the speed, and one tick of rounding: 2400 ± 13
      // at speed 4.
      EXPECT_NEAR(ticks, 600 * speed, 1 + 3 * speed) << frame.count() << " ms at speed " << speed;
    }
  }
}

TEST(FramePacer, ForgetsMostOfALongStall) {
  FramePacer pacer(kStart);
  // A full minute at speed 2 would be 7200 ticks.
  EXPECT_EQ(pacer.TakeTicks(kStart + 1min, 2), 2 * FramePacer::kMostFramesCaughtUp);
  EXPECT_GT(pacer.NextFrame(), kStart + 1min);
  EXPECT_EQ(pacer.TakeTicks(pacer.NextFrame(), 2), 2);
}

}  // namespace
}  // namespace App
