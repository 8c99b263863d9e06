#include <optional>

#include <benchmark/benchmark.h>

#include "core/DataMgr.h"
#include "core/tables/TableReading.h"
#include "platform/files/FolderStorage.h"
#include "support/Paths.h"

namespace Vask {
namespace {

// All that the title scene reads at start-up. The limit is 50 ms.
void LoadAllTables(benchmark::State& state) {
  const std::filesystem::path assets = Testing::AssetDir();
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(LoadSystemInfo(assets));
    benchmark::DoNotOptimize(LoadBattleInfo(assets));
    benchmark::DoNotOptimize(LoadGameTables(assets));
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

// Each report saves the file. Outside a battle it waits for the disk; within one (the argument 1) it does not, as a
// battle reports each gain of SP and waits for the disk only at its start, its rounds' ends and its end.
void ReportAKill(benchmark::State& state) {
  const Testing::TempDir dir;
  Platform::FolderStorage storage(dir.Path());
  std::optional<Engine::Storage::DeferralScope> battle;
  if (state.range(0) == 1) battle.emplace(storage);
  DataMgr data;
  const GameTables tables = LoadGameTables(Testing::AssetDir());
  for (const MissionEntity& mission : tables.g_missionExcel) {
    if (mission.category == MissionCategory::Achieve)
      data.myAchieve_g.myAchieveQuestList_.push_back(MyQuestData::Of(mission));
  }
  for ([[maybe_unused]] auto _ : state) data.UpdateMissionProgress(MissionType::PvpEnemyKillCnt, 1);
}
BENCHMARK(ReportAKill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace Vask
