#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/Waypoints.h"
#include "engine/draw/Painter.h"
#include "support/BattleTest.h"

namespace {

using namespace Testing;
using namespace Vask;

/// A deck, by its generals' rows of Source/Skills.csv. Without any it is the starter deck.
using Skills = std::vector<int>;

const Skills kStarter{};
const Skills kAreaSkills{11, 14, 15, 16, 17};
const Skills kMeleeAndObjects{35, 36, 49, 48, 28};

int SourceRowOf(const GeneralEntity& general) { return general.attackSkillID / 10 - 100; }

/// The worst that a battle gets: both lanes full of seven-star units, and a hundred enemies that never die.
class CrowdedBattle : public BattleTest {
 public:
  explicit CrowdedBattle(const Skills& skills) {
    SetUp();
    if (!skills.empty()) UseDeck(DeckOf(skills));
    StartQuiet(BattleKind::History);
    for (const PlayerState side : kBothSides) {
      for (int slot = 0; slot < Board::kSlots; ++slot) {
        PlaceUnit(side, slot, slot % Board::kDeckSize, DataMgr::MAX_UNIT_STAR_LEVEL);
      }
      for (int i = 0; i < kEnemiesOnASide; ++i) {
        PutOnPath(SpawnEnemy(side, kEndlessHp, Setting().pvpEnemyMoveSpeed_), 1 + i % 2,
                  static_cast<float>(i) / kEnemiesOnASide);
      }
    }
    for (int tick = 0; tick < kWarmUpTicks; ++tick) Step();
  }

  /// One tick, which answers the milliseconds it took. Enemies on their last stretch start over, so none gets through.
  double Step() {
    for (const PlayerState side : kBothSides) {
      for (EnemyBase* enemy : BoardOf(side).enemyList_) {
        if (enemy->wayPointIndex == std::ssize(PathOf(side)) - 1) enemy->GoToStartPoint();
      }
    }
    const auto start = std::chrono::steady_clock::now();
    Tick();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  static double EnemyCount() { return static_cast<double>(Local().enemyList_.size() + Second().enemyList_.size()); }

 private:
  static constexpr int kEnemiesOnASide = 50;
  static constexpr int kWarmUpTicks = 180;
  static constexpr std::int64_t kEndlessHp = 1'000'000'000'000'000;

  static Deck DeckOf(const Skills& skills) {
    Deck deck{};
    for (size_t i = 0; i < deck.size(); ++i) {
      for (const GeneralEntity& general : Data().g_generalExcel) {
        if (SourceRowOf(general) == skills.at(i)) deck[i] = general.id;
      }
    }
    return deck;
  }
  void TestBody() override {}
};

/// The limits are 0.3 ms on average and 2 ms at the 99th percentile.
void BattleTick(benchmark::State& state, const Skills& skills) {
  CrowdedBattle battle(skills);
  std::vector<double> ticks;
  for (auto _ : state) {
    ticks.push_back(battle.Step());
    state.SetIterationTime(ticks.back() / 1000);
  }
  std::sort(ticks.begin(), ticks.end());
  state.counters["p99_ms"] = ticks.at(ticks.size() * 99 / 100);
  state.counters["enemies"] = CrowdedBattle::EnemyCount();
}

/// The limit is 10 ms.
void BattleFrame(benchmark::State& state, const Skills& skills) {
  CrowdedBattle battle(skills);
  Painter::Instance().DrawFrame();
  for (auto _ : state) {
    state.PauseTiming();
    battle.Step();
    state.ResumeTiming();
    Painter::Instance().DrawFrame();
  }
}

void AsTicks(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1800);
}
void AsFrames(benchmark::internal::Benchmark* run) { run->Unit(benchmark::kMillisecond)->Iterations(300); }

BENCHMARK_CAPTURE(BattleTick, Starter, kStarter)->Apply(AsTicks);
BENCHMARK_CAPTURE(BattleTick, AreaSkills, kAreaSkills)->Apply(AsTicks);
BENCHMARK_CAPTURE(BattleTick, MeleeAndObjects, kMeleeAndObjects)->Apply(AsTicks);
BENCHMARK_CAPTURE(BattleFrame, Starter, kStarter)->Apply(AsFrames);
BENCHMARK_CAPTURE(BattleFrame, AreaSkills, kAreaSkills)->Apply(AsFrames);
BENCHMARK_CAPTURE(BattleFrame, MeleeAndObjects, kMeleeAndObjects)->Apply(AsFrames);

}  // namespace
