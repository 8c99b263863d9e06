/*
 * Turns text into typed fields. `Field::Parse` calls the `ParseInto` overload that was chosen when
 * the field was made; it writes straight into the record and hands back null or a phrase for the
 * expected form. `Parse` then builds the full complaint from that phrase, so the overloads need
 * not know the name of what they read.
 */
#include "core/tables/reading/Field.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/tables/TextLists.h"

namespace Vask {
namespace {

template <class Number>
const char* ParseNumberInto(std::string_view text, Number& value, const char* expected) {
  const std::optional<Number> number = ParseNumber<Number>(text);
  // The value is overwritten even on failure: a malformed number stores 0 and answers `expected`,
  // while a blank text stores 0 and answers null.
  value = number.value_or(0);
  return number || Trim(text).empty() ? nullptr : expected;
}

}  // namespace

const char* ParseInto(std::string_view text, int& value) {
  return ParseNumberInto(text, value, "a 32-bit whole number");
}

const char* ParseInto(std::string_view text, std::int64_t& value) {
  return ParseNumberInto(text, value, "a 64-bit whole number");
}

const char* ParseInto(std::string_view text, float& value) { return ParseNumberInto(text, value, "a number"); }

const char* ParseInto(std::string_view text, std::string& value) {
  value = text;
  return nullptr;
}

const char* ParseInto(std::string_view text, std::vector<int>& value) {
  for (const std::string_view item : SplitList(Trim(text))) {
    const std::optional<int> number = ParseNumber<int>(item);
    if (!number) return "whole numbers between commas";
    // Items are appended, so the list must start empty; those before a bad item stay in it.
    value.push_back(*number);
  }
  return nullptr;
}

const char* ParseInto(std::string_view text, std::vector<std::string>& value) {
  for (const std::string_view item : SplitList(text)) value.emplace_back(item);
  return nullptr;
}

std::string Field::Parse(std::string_view name, std::string_view text) const {
  const char* expected = parse_(text, value_);
  if (expected == nullptr) return {};
  // Only the first line of the text is quoted, so a long multi-line cell does not flood the
  // message.
  return fmt::format("{} must be {}, not \"{}\"", name, expected, text.substr(0, text.find_first_of("\r\n")));
}

std::vector<std::string_view> SplitColumnNames(std::string_view names) {
  std::vector<std::string_view> items = SplitList(names);
  std::transform(items.begin(), items.end(), items.begin(), Trim);
  return items;
}

}  // namespace Vask
