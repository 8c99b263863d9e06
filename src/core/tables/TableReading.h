#pragma once

#include <filesystem>

#include "core/tables/BattleInfo.h"
#include "core/tables/GameTables.h"
#include "core/tables/MorvixSystemInfo.h"
#include "core/tables/TableError.h"

// Each of these reads from the folder Table/ of the finished assets, and gives a complete result or throws a
// `TableError`.
namespace Vask {

GameTables LoadGameTables(const std::filesystem::path& assetDir);
MorvixSystemInfo LoadSystemInfo(const std::filesystem::path& assetDir);
BattleInfo LoadBattleInfo(const std::filesystem::path& assetDir);

}  // namespace Vask
