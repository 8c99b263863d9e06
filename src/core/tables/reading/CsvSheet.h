#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/reading/Field.h"
#include "core/tables/reading/TableFile.h"

namespace Vask {

/// A CSV file with a header row. Its columns are found by name, in any order; those nobody asks for are ignored.
/// Every fault is thrown as a `TableError`.
class CsvSheet {
 public:
  struct Cell {
    std::string text;
    int line;
  };
  using Line = std::vector<Cell>;

  CsvSheet(const TableFile& file, std::vector<std::string_view> columnNames);

  std::size_t RowCount() const { return lines_.size() - 1; }
  /// Fills the fields, one for each of the column names.
  void ReadRow(std::size_t row, std::span<const Field> fields) const;
  /// An error that names the cell.
  TableError ErrorAt(std::size_t row, std::string_view columnName, std::string_view problem) const;

 private:
  std::size_t PositionOf(std::string_view columnName) const;

  std::filesystem::path path_;
  std::vector<Line> lines_;  ///< the header first
  std::vector<std::string_view> columnNames_;
  std::vector<std::size_t> positions_;  ///< of the named columns in a line
};

}  // namespace Vask
