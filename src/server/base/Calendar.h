#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Server {

/// A reading of the wall clock.
struct Moment {
  std::chrono::sys_seconds utc;
  /// How far the server's time zone is ahead of UTC.
  std::chrono::seconds utcOffset{};

  int64_t Seconds() const { return utc.time_since_epoch().count(); }
  int LocalDay() const {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(utc + utcOffset).time_since_epoch().count());
  }
};

/// Called from the server's threads.
using Clock = std::function<Moment()>;

/// The time of one request. Days change at local midnight; seasons, and the campaigns of the nation modes, are counted
/// from 1 and from the server's first day.
struct Calendar {
  static constexpr int kSeasonDays = 28;
  static constexpr int kCampaignDays = 7;

  int Season() const { return Period(kSeasonDays); }
  int Campaign() const { return Period(kCampaignDays); }

  int64_t SecondsLeftToday() const { return SecondsUntil(today + 1); }
  int64_t SecondsLeftInSeason() const { return SecondsUntil(firstDay + Season() * kSeasonDays); }
  int64_t SecondsLeftInCampaign() const { return SecondsUntil(firstDay + Campaign() * kCampaignDays); }
  int64_t SecondsUntil(int day) const {
    return (std::chrono::sys_days(std::chrono::days(day)) - now.utcOffset - now.utc).count();
  }

  int Period(int days) const { return (today - firstDay) / days + 1; }

  Moment now;
  int firstDay = 0;
  /// The latest day that the server has seen, so that a clock that is set back pays nothing twice.
  int today = 0;
};

}  // namespace Server
