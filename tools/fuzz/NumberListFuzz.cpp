// Feeds the reader of a settings value of numbers any bytes and any count, and checks what it promises: it neither
// crashes nor reads past its input, takes exactly that many ints parted by single spaces, and reads what the game
// writes for the numbers it took as the same numbers.

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/NumberList.h"

namespace {

using Vask::NumberList::Read;
using Vask::NumberList::TextOf;

/// Counts up to this are tried; the game reads a few dozen at most.
constexpr size_t kCounts = 64;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// An optional minus, then digits, within an int; spelt out without the reader's means.
std::optional<int> NumberOf(std::string_view piece) {
  const bool negative = piece.starts_with('-');
  if (negative) piece.remove_prefix(1);
  if (piece.empty()) return std::nullopt;
  const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
  std::int64_t value = 0;
  for (const char c : piece) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

std::optional<std::vector<int>> Expected(std::string_view text, size_t count) {
  std::vector<int> numbers;
  if (count == 0) return text.empty() ? std::optional(numbers) : std::nullopt;
  for (size_t start = 0;;) {
    const size_t space = text.find(' ', start);
    const std::optional<int> number = NumberOf(text.substr(start, space == std::string_view::npos ? space : space - start));
    if (!number || numbers.size() == count) return std::nullopt;
    numbers.push_back(*number);
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t count = data[0] % kCounts;
  // A copy of its own size, so that a read past it is caught.
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::optional<std::vector<int>> numbers = Read(bytes, count);
  Require(numbers == Expected(bytes, count));
  if (numbers) Require(numbers->size() == count && Read(TextOf(*numbers), count) == numbers);
  return 0;
}
