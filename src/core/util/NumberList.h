#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A short record kept as one settings value: whole numbers parted by single spaces, "3 0 -1 12".
namespace Vask::NumberList {

/// Exactly `count` numbers, each within an int, parted by one space, with nothing before or after them; none
/// otherwise. It never holds more than `count` numbers, whatever the text's length.
std::optional<std::vector<int>> Read(std::string_view text, size_t count);

/// What `Read` reads back as the same numbers.
std::string TextOf(std::span<const int> numbers);

}  // namespace Vask::NumberList
