#include "engine/draw/Typesetting.h"

#include <limits>

#include <utf8.h>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// In canvas pixels: what a layout may lose to rounding.
constexpr float kSlack = 0.05f;
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}’”…‥、。〉》」』】〕〜・ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ！％），．：；？］｝～";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛";

/// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
  const std::string_view front = text.substr(0, 4);
  auto at = front.begin();
  const bool isValid = utf8::find_invalid(at, front.end()) != at;
  const char32_t code = isValid ? utf8::unchecked::next(at) : kReplacement;
  text.remove_prefix(isValid ? at - front.begin() : 1);
  return code;
}

/// Takes a colour tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  constexpr Color kRed = Color::FromHex(0xFF4A3D);
  if (text.starts_with(kClose)) {
    color.reset();
    text.remove_prefix(kClose.size());
    return true;
  }
  const size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return false;
  const std::string_view name = text.substr(kOpen.size(), end - kOpen.size());
  const std::optional<Color> named = name == "red" ? kRed : Color::Parse(name);
  if (!named) return false;
  color = named;
  text.remove_prefix(end + 1);
  return true;
}

bool IsSpace(char32_t code) { return code == U' ' || code == U'\u3000'; }

/// Chinese and Japanese break anywhere. Korean is left out: it breaks between words.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x312F) || (code >= 0x3190 && code <= 0x9FFF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFF9F) || code >= 0x20000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  const bool afterHyphen = before == U'-' && after >= U'A';
  if (!afterHyphen && !IsIdeographic(before) && !IsIdeographic(after)) return false;
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

/// Adds the line that starts at `begin`, and answers where the next one starts.
size_t BreakLine(std::span<const Letter> letters, size_t begin, float room, Paragraphs& into) {
  Line inked{begin, begin, 0};  // up to the last letter that is no space
  Line broken = inked;          // up to the last chance to break
  size_t resume = begin;
  float width = 0;
  size_t i = begin;
  for (; i < letters.size() && letters[i].code != U'\n'; ++i) {
    if (inked.end > begin && MayBreakBetween(letters[i - 1].code, letters[i].code)) {
      broken = inked;
      resume = i;
    }
    width += letters[i].advance;
    if (IsSpace(letters[i].code)) continue;
    if (width > room && inked.end > begin) {
      const bool hasChance = resume > begin;
      into.splitsWord |= !hasChance;
      into.lines.push_back(hasChance ? broken : inked);
      return hasChance ? resume : i;
    }
    inked = {begin, i + 1, width};
  }
  into.lines.push_back(width > room ? inked : Line{begin, i, width});
  return i + 1;
}

Paragraphs SetAt(std::span<const Letter> letters, Vec2 room, float fontSize, bool wrap) {
  Paragraphs set{.fontSize = fontSize};
  const float lineRoom = wrap ? (room.x + kSlack) / fontSize : std::numeric_limits<float>::infinity();
  for (size_t begin = 0; begin <= letters.size();) begin = BreakLine(letters, begin, lineRoom, set);

  for (const Line& line : set.lines) set.size.x = std::max(set.size.x, line.width * fontSize);
  set.size.y = set.lines.size() * kLineHeight * fontSize;
  // The space above the first line and below the last holds no ink, and need not fit.
  const float inkHeight = set.size.y - (kLineHeight - 1) * fontSize;
  set.fits = letters.empty() || (set.size.x <= room.x + 2 * kSlack && inkHeight <= room.y + kSlack);
  return set;
}

}  // namespace

std::vector<Letter> Shape(std::string_view text, Face face, bool rich) {
  Fonts& fonts = Fonts::Instance();
  std::vector<Letter> letters;
  letters.reserve(text.size());
  std::optional<Color> color;
  for (std::string_view rest = text; !rest.empty();) {
    if (rich && TakeTag(rest, color)) continue;
    const size_t offset = text.size() - rest.size();
    char32_t code = TakeCharacter(rest);
    if (code == U'\t') code = U' ';
    if (code >= U' ' || code == U'\n')
      letters.push_back({code, offset, code == U'\n' ? 0 : fonts.Advance(face, code), color});
  }
  return letters;
}

Paragraphs Fit(std::span<const Letter> letters, Vec2 room, float fontSize, float minFontSize, bool wrap) {
  constexpr float kShrinkage = 0.97f;
  Paragraphs set = SetAt(letters, room, fontSize, wrap);
  while ((!set.fits || set.splitsWord) && set.fontSize > minFontSize) {
    set = SetAt(letters, room, std::max(std::floor(set.fontSize * kShrinkage), minFontSize), wrap);
  }
  return set;
}

}  // namespace Engine
