#include "core/tables/TableError.h"

#include <fmt/format.h>

namespace Vask {

TableError::TableError(const std::filesystem::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

TableError::TableError(const std::filesystem::path& file, int line, int column, std::string_view problem)
    : std::runtime_error(fmt::format("{}, line {}, column {}: {}", file.string(), line, column, problem)) {}

}  // namespace Vask
