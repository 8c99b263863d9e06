#pragma once

#include <cmath>
#include <cstdint>

#include "engine/base/Service.h"

namespace Engine {

/// The seconds of one tick, which are those of the fixed step and of the frame alike. Rounded up, so that sixty of
/// them reach one second in single precision.
inline constexpr float kTickSeconds = 0.016667f;

/// The game's one clock, which counts ticks.
class Time : public Service<Time> {
 public:
  /// How many ticks it takes until the seconds have passed.
  static int64_t TicksFor(float seconds) {
    constexpr float kLongest = 1e9f;
    return seconds > 0 ? static_cast<int64_t>(std::ceil(std::fmin(seconds, kLongest) / kTickSeconds)) : 0;
  }

  static int64_t Ticks() { return Instance().ticks_; }
  /// Seconds of game time since the start.
  static float Now() { return static_cast<float>(Ticks()) * kTickSeconds; }

  /// The game speed. It changes how many ticks run in a real second, never their length.
  static float Scale() { return Instance().scale_; }
  static void SetScale(float scale) { Instance().scale_ = scale; }

  void Advance() { ++ticks_; }

 private:
  int64_t ticks_ = 0;
  float scale_ = 1;
};

}  // namespace Engine
