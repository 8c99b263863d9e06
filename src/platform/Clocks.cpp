/*
 * Reads the system's clock and time zone, and turns the text of a UTC time into an instant, with
 * an empty result for text of another shape or for a date or time that does not exist.
 */
#include "platform/Clocks.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace Platform {
using namespace std::chrono;

Engine::WallClock::Instant SystemClock::Now() const { return floor<milliseconds>(system_clock::now()); }

seconds SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return seconds(localtime_r(&now, &local) != nullptr ? local.tm_gmtoff : 0);
}

std::optional<Engine::WallClock::Instant> ParseInstant(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
  const auto fits = [](char given, char shape) { return shape == '0' ? given >= '0' && given <= '9' : given == shape; };
  // Compares the lengths too, so numberAt below finds digits wherever it reads.
  if (!std::equal(text.begin(), text.end(), kShape.begin(), kShape.end(), fits)) return std::nullopt;

  const auto numberAt = [text](size_t position) {
    int number = 0;
    std::from_chars(text.data() + position, text.data() + text.size(), number);
    return number;
  };
  const year_month_day date = year(numberAt(0)) / numberAt(5) / numberAt(8);
  const hours hour(numberAt(11));
  const minutes minute(numberAt(14));
  const seconds second(numberAt(17));
  // Digits alone may still be wrong: "2027-02-30" fails date.ok(), and hour 24 or second 60 is
  // refused.
  if (!date.ok() || hour >= days(1) || minute >= hours(1) || second >= minutes(1)) return std::nullopt;
  return sys_days(date) + hour + minute + second;
}

}  // namespace Platform
