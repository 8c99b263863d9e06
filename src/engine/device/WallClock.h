#pragma once

#include <chrono>

#include "engine/base/Service.h"

namespace Engine {

/// The date and time of day. Safe to read from any thread.
class WallClock : public Service<WallClock> {
 public:
  using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
  using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

  virtual ~WallClock() = default;

  virtual Instant Now() const = 0;
  /// How far the player's time zone is ahead of UTC.
  virtual std::chrono::seconds UtcOffset() const = 0;

  LocalTime LocalNow() const { return LocalTime(Now().time_since_epoch() + UtcOffset()); }
  std::chrono::year_month_day Today() const { return std::chrono::year_month_day(Midnight()); }
  std::chrono::seconds UntilMidnight() const {
    return std::chrono::floor<std::chrono::seconds>(Midnight() + std::chrono::days(1) - LocalNow());
  }

 private:
  std::chrono::local_days Midnight() const { return std::chrono::floor<std::chrono::days>(LocalNow()); }
};

}  // namespace Engine
