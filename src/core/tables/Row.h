#pragma once

#include <compare>

/// Lists the fields of a row type that are read from a file. Each is read from the column, or key, of its own name.
#define TABLE_COLUMNS(...)                                  \
  static constexpr const char* kColumnNames = #__VA_ARGS__; \
  template <class Visitor>                                  \
  auto VisitColumns(Visitor visit) {                        \
    return visit(__VA_ARGS__);                              \
  }

namespace Vask {

/// The numbers by which a row is found; most tables use only the first.
struct RowKey {
  int first = 0;
  int second = 0;
  int third = 0;
  int fourth = 0;

  auto operator<=>(const RowKey&) const = default;
};

}  // namespace Vask
