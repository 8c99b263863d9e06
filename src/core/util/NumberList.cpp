/*
 * Reads and writes short lists of whole numbers, refusing a text at its first departure from the
 * form.
 */
#include "core/util/NumberList.h"

#include <charconv>
#include <system_error>

#include <fmt/format.h>

namespace Vask::NumberList {

std::optional<std::vector<int>> Read(std::string_view text, size_t count) {
  std::vector<int> numbers;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  while (numbers.size() < count) {
    int number = 0;
    // This accepts no leading space or plus sign, so a doubled space fails here, as does a number
    // too large for an int.
    const auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc{}) return std::nullopt;
    numbers.push_back(number);
    const bool last = numbers.size() == count;
    if (last ? next != end : next == end || *next != ' ') return std::nullopt;
    at = last ? end : next + 1;
  }
  // Matters when `count` is 0: the loop never runs, and only an empty text passes.
  if (at != end) return std::nullopt;
  return numbers;
}

std::string TextOf(std::span<const int> numbers) { return fmt::format("{}", fmt::join(numbers, " ")); }

}  // namespace Vask::NumberList
