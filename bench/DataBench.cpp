#include <benchmark/benchmark.h>

#include "core/DataMgr.h"
#include "core/tables/TableReading.h"
#include "platform/files/FolderStorage.h"
#include "support/Paths.h"

namespace Vask {
namespace {

// All that the title scene reads at start-up. The aim is 50 ms at most.
void LoadAllTables(benchmark::State& state) {
  const std::filesystem::path assets = Testing::AssetDir();
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(LoadSystemInfo(assets));
    benchmark::DoNotOptimize(LoadBattleInfo(assets));
    benchmark::DoNotOptimize(LoadGameTables(assets));
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

// Each report saves the file and waits for the disk. A battle reports a few times, at its start, rounds and end.
void ReportAKill(benchmark::State& state) {
  const Testing::TempDir dir;
  const Platform::FolderStorage storage(dir.Path());
  DataMgr data;
  const GameTables tables = LoadGameTables(Testing::AssetDir());
  for (const MissionEntity& mission : tables.g_missionExcel) {
    if (mission.category == MissionCategory::Achieve)
      data.myAchieve_g.myAchieveQuestList_.push_back(MyQuestData::Of(mission));
  }
  for ([[maybe_unused]] auto _ : state) data.UpdateMissionProgress(MissionType::PvpEnemyKillCnt, 1);
}
BENCHMARK(ReportAKill)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vask
