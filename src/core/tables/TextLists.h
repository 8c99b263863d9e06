#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace Vask {

/// The characters (code points) of a UTF-8 text, as the server and the name field count a name. A byte that is part of
/// no valid character counts as one, so that any text, however malformed, has a count.
std::size_t CharacterCount(std::string_view text);

/// The text without the white space around it.
std::string_view Trim(std::string_view text);

/// The items between the separators, without the empty ones. They point into `text`.
std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');

/// The decimal number that is all of the text, white space aside, if `Number` (int, int64 or float) can hold it.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

}  // namespace Vask
