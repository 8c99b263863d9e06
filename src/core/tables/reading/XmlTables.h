#pragma once

#include <filesystem>

namespace Vask {

struct GameTables;

/// Reads the seven XML tables, or throws a `TableError`.
void ReadXmlTables(const std::filesystem::path& assetDir, GameTables& tables);

}  // namespace Vask
