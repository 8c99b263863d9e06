/*
 * Turns numbers and patterns into the texts that players see. The functions keep no state of their
 * own; the words for days and hours come from the text tables.
 */
#include "core/util/TextFormat.h"

#include <algorithm>
#include <cmath>

#include "core/DataMgr.h"

namespace Vask {

std::string FormatAmount(std::int64_t amount) {
  constexpr int kGroup = 3;
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  // Commas go in from the right, so the places still to come do not shift. The sign is not a
  // digit: -123456 becomes "-123,456", with no comma after the minus.
  for (auto place = std::ssize(text) - kGroup; place > firstDigit; place -= kGroup) text.insert(place, ",");
  return text;
}

std::string FormatDecimal(double value, int minDecimals, int maxDecimals) {
  // Rounded here because fmt would take an exact half to the even digit, and players expect it to go up.
  const double scale = std::pow(10.0, maxDecimals);
  // For 0.125 and two decimals, 12.5 is rounded to 13, giving "0.13".
  std::string text = fmt::format("{:.{}f}", std::round(value * scale) / scale, maxDecimals);
  // Zeros go only down to `minDecimals`: with 1 and 2 decimals, 2.50 becomes "2.5" but 3.00 stays
  // "3.0".
  for (int decimals = maxDecimals; decimals > minDecimals && text.back() == '0'; --decimals) text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string FormatClock(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // The hours do not wrap at a day: 90061 seconds give "25:01:01".
  return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                     seconds % kSecondsPerMinute);
}

std::string FormatDaysAndHours(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{}{} {}{}", seconds / kSecondsPerDay, LocalText(DataMgr::TEXT_DAY),
                     seconds % kSecondsPerDay / kSecondsPerHour, LocalText(DataMgr::TEXT_HOUR));
}

std::string FormatRemainingTime(std::int64_t seconds) {
  // Exactly one hour still shows as "01:00:00"; a second more switches to days and hours.
  return seconds > kSecondsPerHour ? FormatDaysAndHours(seconds) : FormatClock(seconds);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
  // A placeholder is one digit in braces with a value to match; any other is copied as plain text.
  const auto startsWithPlaceholder = [&] {
    return pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' && pattern[1] >= '0' &&
           pattern[1] - '0' < std::ssize(values);
  };
  std::string text;
  while (!pattern.empty()) {
    if (startsWithPlaceholder()) {
      // The value goes straight to the result, so braces inside it are not filled in again.
      text += values.begin()[pattern[1] - '0'];
      pattern.remove_prefix(3);
    } else {
      text += pattern.front();
      // A doubled brace gives a single one, so "{{0}}" comes out as "{0}".
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace Vask
