/*
 * Checks the text of a stored device secret and gives it back in one spelling, or nothing when it
 * is malformed.
 */
#include "title/account/DeviceAccountFile.h"

#include <cctype>

namespace Vask::DeviceAccountFile {
namespace {

constexpr std::string_view kSpace = " \t\r\n\v\f";
constexpr std::string_view kDigits = "0123456789abcdefABCDEF";

}  // namespace

std::optional<std::string> ReadId(std::string_view text) {
  const size_t start = text.find_first_not_of(kSpace);
  if (start == std::string_view::npos) return std::nullopt;
  // The last search cannot fail, as the first found a character to keep: for a tab, "AB" and a
  // line end, start is 1 and the length 2 + 1 - 1 = 2.
  text = text.substr(start, text.find_last_not_of(kSpace) + 1 - start);
  if (text.size() != kIdLength || text.find_first_not_of(kDigits) != std::string_view::npos) return std::nullopt;
  std::string id(text);
  for (char& digit : id) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  return id;
}

std::string TextOf(std::string_view id) { return std::string(id); }

}  // namespace Vask::DeviceAccountFile
