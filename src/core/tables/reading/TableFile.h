#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/tables/TableError.h"

namespace Vask {

/// The text of a table's file, known to be UTF-8 and without a byte-order mark.
struct TableFile {
  /// Throws a `TableError` if Table/`name` below `assetDir` cannot be read as such.
  TableFile(const std::filesystem::path& assetDir, std::string_view name);

  /// An error that names the line and column of a byte of the text.
  TableError ErrorAt(std::size_t offset, std::string_view problem) const;

  std::filesystem::path path;
  std::string text;
};

}  // namespace Vask
