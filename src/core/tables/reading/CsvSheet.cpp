/*
 * Cuts a CSV text into rows of cells that remember their starting line, then parses cells by
 * column name. The constructor reads the whole file, locates the wanted columns in the header and
 * insists on rows of equal width; `ReadRow` and `ErrorAt` index cells on the strength of that.
 * Their row numbers start at 0 after the header.
 */
#include "core/tables/reading/CsvSheet.h"

#include <algorithm>

#include <csv.h>
#include <fmt/format.h>

namespace Vask {
namespace {

/// Cuts a file into cells. libcsv counts no lines, so it is fed one at a time.
class CellCutter {
 public:
  CellCutter() {
    // Strict mode makes a misplaced quotation mark stop the parser; the second flag makes
    // `csv_fini` fail on an open quotation.
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser_, [](unsigned char) { return 0; });  // a text may begin or end with a blank
  }
  ~CellCutter() { csv_free(&parser_); }
  CellCutter(const CellCutter&) = delete;
  CellCutter& operator=(const CellCutter&) = delete;

  std::vector<CsvSheet::Line> Cut(const TableFile& file) {
    for (std::string_view rest = file.text; !rest.empty();) {
      // A last line without a line break is taken whole: `npos` gives way to size - 1, and adding
      // 1 yields the full size.
      const std::size_t length = std::min(rest.find('\n'), rest.size() - 1) + 1;
      ++line_;
      // A row's first cell starts on this line, unless it is a quoted one continuing from an
      // earlier line, whose start must be kept.
      if (cells_.empty() && !insideQuotes_) cellLine_ = line_;
      if (csv_parse(&parser_, rest.data(), length, OnCell, OnRowEnd, this) != length) {
        throw Error(file, "a quotation mark is out of place");
      }
      // A doubled quotation mark inside a cell adds two, so only an odd count means that a
      // quotation opened or closed across the line's end.
      if (std::count(rest.begin(), rest.begin() + length, '"') % 2 != 0) insideQuotes_ = !insideQuotes_;
      rest.remove_prefix(length);
    }
    if (csv_fini(&parser_, OnCell, OnRowEnd, this) != 0) throw Error(file, "a quotation is never closed");
    return std::move(rows_);
  }

 private:
  static void OnCell(void* text, std::size_t size, void* context) {
    auto& self = *static_cast<CellCutter*>(context);
    self.cells_.push_back({size > 0 ? std::string(static_cast<const char*>(text), size) : "", self.cellLine_});
    // The callback runs where a cell ends, so the next cell of the row begins on the line being
    // parsed.
    self.cellLine_ = self.line_;
  }

  static void OnRowEnd(int /*terminator*/, void* context) {
    auto& self = *static_cast<CellCutter*>(context);
    self.rows_.push_back(std::move(self.cells_));
    self.cells_.clear();
    self.cells_.reserve(self.rows_.back().size());
  }

  TableError Error(const TableFile& file, std::string_view problem) const {
    // The finished cells of the row are counted, so after two of them the fault lies in column 3.
    return {file.path, cellLine_, static_cast<int>(cells_.size()) + 1, problem};
  }

  csv_parser parser_{};
  std::vector<CsvSheet::Line> rows_;
  CsvSheet::Line cells_;
  int line_ = 0;
  int cellLine_ = 1;  ///< where the cell being read began
  bool insideQuotes_ = false;
};

}  // namespace

CsvSheet::CsvSheet(const TableFile& file, std::vector<std::string_view> columnNames)
    : path_(file.path), lines_(CellCutter().Cut(file)), columnNames_(std::move(columnNames)) {
  if (lines_.empty()) throw TableError(path_, 1, 1, "the header row is missing");
  for (const std::string_view name : columnNames_) positions_.push_back(PositionOf(name));

  const std::size_t width = lines_.front().size();
  for (const Line& cells : lines_) {
    if (cells.size() == width) continue;
    // Names the first missing or surplus cell: under a header of 5, a row of 3 gives column 4 and
    // a row of 7 gives column 6.
    throw TableError(path_, cells.back().line, static_cast<int>(std::min(cells.size(), width)) + 1,
                     fmt::format("the row has {} cells, the header {}", cells.size(), width));
  }
}

void CsvSheet::ReadRow(std::size_t row, std::span<const Field> fields) const {
  const Line& cells = lines_[row + 1];
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // An empty string from `Parse` means success. Fields pair with `columnNames_` by position, so
    // both must have the same order.
    const std::string problem = fields[i].Parse(columnNames_[i], cells[positions_[i]].text);
    if (!problem.empty()) throw ErrorAt(row, columnNames_[i], problem);
  }
}

TableError CsvSheet::ErrorAt(std::size_t row, std::string_view columnName, std::string_view problem) const {
  const std::size_t position = PositionOf(columnName);
  return {path_, lines_[row + 1][position].line, static_cast<int>(position) + 1, problem};
}

std::size_t CsvSheet::PositionOf(std::string_view columnName) const {
  const Line& header = lines_.front();
  // If the header repeats a name, the leftmost column is used.
  for (std::size_t position = 0; position < header.size(); ++position) {
    if (header[position].text == columnName) return position;
  }
  throw TableError(path_, header.back().line, static_cast<int>(header.size()) + 1,
                   fmt::format("the column {} is missing", columnName));
}

}  // namespace Vask
