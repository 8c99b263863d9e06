#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/device/Fonts.h"

namespace Engine {

/// From one baseline to the next, at a font size of 1.
inline constexpr float kLineHeight = 1.25f;

/// A character of a text.
struct Letter {
  char32_t code = 0;
  /// Of its first byte in the text.
  size_t offset = 0;
  /// At a font size of 1.
  float advance = 0;
  /// That of the span it is in.
  std::optional<Color> color;
};

/// The letters from `begin` up to `end`. The spaces or the line feed at which it was broken lie behind `end`.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  /// At a font size of 1.
  float width = 0;
};

/// Letters broken into lines at one font size.
struct Paragraphs {
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size{};
  bool splitsWord = false;
  bool fits = true;
};

/// Decodes and measures a text. What is not UTF-8 becomes U+FFFD. With `rich`, `<color=...>` spans are read.
std::vector<Letter> Shape(std::string_view text, Face face, bool rich);

/// Sets the letters at the largest font size at which they fit the room without splitting a word, or at the smallest.
Paragraphs Fit(std::span<const Letter> letters, Vec2 room, float fontSize, float minFontSize, bool wrap);

}  // namespace Engine
