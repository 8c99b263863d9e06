#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vask {

/// Each stores the value that the text spells and answers null, or answers what the text should have been.
/// A blank text is 0 or an empty list.
const char* ParseInto(std::string_view text, int& value);
const char* ParseInto(std::string_view text, std::int64_t& value);
const char* ParseInto(std::string_view text, float& value);
const char* ParseInto(std::string_view text, std::string& value);
const char* ParseInto(std::string_view text, std::vector<int>& value);
const char* ParseInto(std::string_view text, std::vector<std::string>& value);

template <class Enum>
requires std::is_enum_v<Enum>
const char* ParseInto(std::string_view text, Enum& value) {
  int number = 0;
  const char* expected = ParseInto(text, number);
  value = static_cast<Enum>(number);
  return expected;
}

/// A field of a record, of any of the types above, as the readers of the three file formats see it.
class Field {
 public:
  template <class T>
  requires(!std::is_same_v<std::remove_const_t<T>, Field>) Field(T& value)
      : value_(&value),
        parse_([](std::string_view text, void* target) { return ParseInto(text, *static_cast<T*>(target)); }) {}

  /// Stores the value that the text spells. Answers the complaint if there is one, else an empty string.
  std::string Parse(std::string_view name, std::string_view text) const;

 private:
  void* value_;
  const char* (*parse_)(std::string_view, void*);
};

/// The names that a row type gave to `TABLE_COLUMNS`.
std::vector<std::string_view> SplitColumnNames(std::string_view names);

/// The fields that a row type gave to `TABLE_COLUMNS`, in the same order.
template <class Row>
std::vector<Field> FieldsOf(Row& row) {
  return row.VisitColumns([](auto&... values) { return std::vector<Field>{Field(values)...}; });
}

}  // namespace Vask
