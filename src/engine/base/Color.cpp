/*
 * Parses a hex colour text, giving nothing for a wrong length or a stray character.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  uint32_t value = 0;
  const char* last = text.data() + text.size();
  if (std::from_chars(text.data() + 1, last, value, 16).ptr != last) return std::nullopt;
  // "#FF800080" splits into 0xFF8000 and alpha 128 / 255, about 0.5.
  return hasAlpha ? FromHex(value >> 8).WithAlpha((value & 255) / 255.0f) : FromHex(value);
}

}  // namespace Engine
