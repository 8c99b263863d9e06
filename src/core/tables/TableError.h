#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Vask {

/// A table that is missing or malformed. `what()` is one line that names the file and the place.
class TableError : public std::runtime_error {
 public:
  TableError(const std::filesystem::path& file, std::string_view problem);
  /// Both count from 1. The column of a CSV file is the number of the cell in its row.
  TableError(const std::filesystem::path& file, int line, int column, std::string_view problem);
};

}  // namespace Vask
