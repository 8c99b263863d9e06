#pragma once

#include <atomic>
#include <optional>
#include <string_view>

#include "engine/device/WallClock.h"

namespace Platform {

/// The machine's own date, time and time zone.
class SystemClock : public Engine::WallClock {
 public:
  Instant Now() const override;
  std::chrono::seconds UtcOffset() const override;
};

/// A clock that moves only when it is told to. Its time zone is UTC.
class ManualClock : public Engine::WallClock {
 public:
  explicit ManualClock(Instant start) : now_(start) {}

  Instant Now() const override { return std::chrono::floor<Instant::duration>(now_.load()); }
  std::chrono::seconds UtcOffset() const override { return {}; }

  void Set(Instant now) { now_ = now; }
  void Advance(std::chrono::microseconds time) { now_ = now_.load() + time; }

 private:
  std::atomic<std::chrono::sys_time<std::chrono::microseconds>> now_;
};

/// Reads a time in the form "2027-01-04T09:00:00Z"; empty for any other text.
std::optional<Engine::WallClock::Instant> ParseInstant(std::string_view text);

}  // namespace Platform
