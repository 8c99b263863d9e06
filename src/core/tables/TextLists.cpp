/*
 * Counts, trims, splits and parses text in place; the views that come back are valid only as long
 * as the caller's buffer. `ParseNumber` trims its input itself, while `SplitList` leaves white
 * space on its items.
 */
#include "core/tables/TextLists.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace Vask {

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  auto at = text.begin();
  while (true) {
    const auto invalid = utf8::find_invalid(at, text.end());
    // The unchecked count needs valid UTF-8, which `find_invalid` has just established for this
    // stretch.
    count += utf8::unchecked::distance(at, invalid);
    if (invalid == text.end()) return count;
    ++count;  // a byte that is part of no valid character
    at = std::next(invalid);
  }
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further separator the item runs to the end of the text, and `start` then passes
    // the size and ends the loop.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus. In "+-5" the plus stays, so that the text is refused
  // instead of read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // "12x" stops before the end; "inf" and "nan" parse as floats but are not finite.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);

}  // namespace Vask
