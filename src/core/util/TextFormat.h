#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/format.h>

// Numbers and times as the player reads them. A time below zero shows as zero.
namespace Vask {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// "1,234,567"
std::string FormatAmount(std::int64_t amount);

/// Rounded to `maxDecimals`, with the zeros at the end dropped down to `minDecimals`: "12.5", "12.25".
std::string FormatDecimal(double value, int minDecimals, int maxDecimals);

/// "01:02:03"; the hours may have more digits.
std::string FormatClock(std::int64_t seconds);

/// Whole days and the hours beyond them, each with its unit in the current language.
std::string FormatDaysAndHours(std::int64_t seconds);

/// Days and hours while more than an hour remains, else the clock.
std::string FormatRemainingTime(std::int64_t seconds);

/// Puts the values in place of "{0}", "{1}" and so on; "{{" and "}}" are braces. Any other brace stays as it is, so
/// no text of the table can make this fail.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

template <class... Values>
std::string FormatText(std::string_view pattern, const Values&... values) {
  return FillPlaceholders(pattern, {fmt::format("{}", values)...});
}

}  // namespace Vask
