#pragma once

#include <chrono>
#include <cstdint>

#include "engine/device/WallClock.h"

namespace Vask {

/// A seed from the time of day: the low 32 bits of the count of 100 ns since the year 1601.
inline int SeedFromClock() {
  using FileTime = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr FileTime kUntil1970{116'444'736'000'000'000};
  const FileTime now = Engine::WallClock::Instance().Now().time_since_epoch();
  return static_cast<int>((kUntil1970 + now).count());
}

}  // namespace Vask
