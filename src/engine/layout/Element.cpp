/*
 * Turns the attributes of a layout element into typed values. The readers look an attribute up
 * with Find, which marks it as used, and take the value from its text or from the numbers and
 * colour that were parsed earlier. ExpectAllRead relies on those marks, so it belongs after the
 * last reader. Errors go through Fail, which puts the element's origin in front.
 */
#include "engine/layout/Element.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Engine {
namespace {

[[noreturn]] void FailAs(const Element& element, const Attribute& attribute, std::string_view expected) {
  element.Fail(fmt::format("{}=\"{}\" should be {}", attribute.name, attribute.text, expected));
}

// The whole text must be consumed, so "12" is read while "12px", an empty text and a number too
// large for the type all fail.
template <class Integer>
bool ReadInteger(const Element& element, std::string_view key, Integer& value) {
  const Attribute* attribute = element.Find(key);
  if (attribute == nullptr) return false;
  const char* last = attribute->text.data() + attribute->text.size();
  const auto [end, error] = std::from_chars(attribute->text.data(), last, value);
  if (error != std::errc() || end != last) FailAs(element, *attribute, "a whole number");
  return true;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kSpace); start != std::string_view::npos;) {
    // For the last word, end is npos. The oversized count is cut to the rest of the text, and the
    // next search from npos finds nothing, which ends the loop.
    const size_t end = text.find_first_of(kSpace, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSpace, end);
  }
  return words;
}

void Element::Fail(std::string_view message) const { throw LayoutError(fmt::format("{}: {}", origin, message)); }

void Element::ExpectAllRead() const {
  for (const Attribute& attribute : attributes) {
    if (!attribute.used) Fail(fmt::format("nothing on this {} reads \"{}\"", tag, attribute.name));
  }
}

bool Element::Read(std::string_view key, bool& value) const {
  const int choice = ReadChoice(key, {"false", "true"});
  if (choice >= 0) value = choice == 1;
  return choice >= 0;
}

bool Element::Read(std::string_view key, int& value) const { return ReadInteger(*this, key, value); }

bool Element::Read(std::string_view key, float& value) const {
  const Attribute* attribute = Find(key);
  if (attribute == nullptr) return false;
  // The numbers are filled in when the layout is resolved, not here. "1 2" holds two and fails, as
  // does a text with a word that is not a number.
  if (attribute->numbers.size() != 1) FailAs(*this, *attribute, "a number");
  value = attribute->numbers[0];
  return true;
}

bool Element::Read(std::string_view key, std::string& value) const {
  const Attribute* attribute = Find(key);
  if (attribute != nullptr) value = attribute->text;
  return attribute != nullptr;
}

bool Element::Read(std::string_view key, Vec2& value) const {
  const Attribute* attribute = Find(key);
  if (attribute == nullptr) return false;
  const std::vector<float>& numbers = attribute->numbers;
  if (numbers.empty() || numbers.size() > 2) FailAs(*this, *attribute, "one or two numbers");
  // A single number serves both axes: "2" gives {2, 2} and "2 3" gives {2, 3}.
  value = {numbers.front(), numbers.back()};
  return true;
}

bool Element::Read(std::string_view key, Color& value) const {
  const Attribute* attribute = Find(key);
  if (attribute == nullptr) return false;
  if (!attribute->color) FailAs(*this, *attribute, "a colour");
  value = *attribute->color;
  return true;
}

bool Element::Read(std::string_view key, std::vector<float>& values) const {
  const Attribute* attribute = Find(key);
  if (attribute == nullptr) return false;
  if (attribute->numbers.empty()) FailAs(*this, *attribute, "a list of numbers");
  values = attribute->numbers;
  return true;
}

bool Element::Read(std::string_view key, std::vector<std::string>& values) const {
  const Attribute* attribute = Find(key);
  if (attribute != nullptr) values = SplitWords(attribute->text);
  return attribute != nullptr;
}

// The result is an index into words, so callers depend on their order: the bool reader gets 0 for
// "false" and 1 for "true".
int Element::ReadChoice(std::string_view key, std::initializer_list<std::string_view> words) const {
  const Attribute* attribute = Find(key);
  if (attribute == nullptr) return -1;
  const auto* found = std::find(words.begin(), words.end(), attribute->text);
  if (found == words.end()) FailAs(*this, *attribute, fmt::format("one of {}", fmt::join(words, ", ")));
  return static_cast<int>(found - words.begin());
}

}  // namespace Engine
