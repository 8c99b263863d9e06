#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>
#include <linux/magic.h>
#include <sys/vfs.h>

#include "BareSprites.h"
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
/// The costliest single skills, found by trying each.
const Skills kAmbushes{36, 36, 36, 36, 36};
const Skills kFormations{19, 19, 19, 19, 19};

int SourceRowOf(const GeneralEntity& general) { return general.attackSkillID / 10 - 100; }

/// On the wall clock, so that waiting for the disk counts too.
double WallMillisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// In processor time, system calls included, so that other programs on the machine do not count.
double MillisecondsOf(const auto& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

/// The worst that a battle gets: both lanes full of seven-star units of the top class, which shoot fastest, and a
/// hundred enemies that never die, close enough together for every splash to hit many.
class CrowdedBattle : public BattleTest {
 public:
  explicit CrowdedBattle(const Skills& skills) {
    SetUp();
    UseDeck(skills.empty() ? Deck(Data().myInfo_g.CurrentDeck()) : DeckOf(skills), DataMgr::MAX_CLASS_LEVEL);
    StartQuiet(BattleKind::History);
    for (const PlayerState side : kBothSides) {
      for (int slot = 0; slot < Board::kSlots; ++slot) {
        PlaceUnit(side, slot, slot % Board::kDeckSize, DataMgr::MAX_UNIT_STAR_LEVEL);
      }
      for (int i = 0; i < kEnemiesOnASide; ++i) {
        PutOnPath(SpawnEnemy(side, kEndlessHp, Setting().pvpEnemyMoveSpeed_), 1,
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
    return MillisecondsOf([this] { Tick(); });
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

/// The limits are 10 ms and 1.4 times the bare SDL sprites drawn between its frames, which a busy or slow machine thus
/// slows alike, where a yardstick measured on its own at another moment of the run need not be. They take turns a few
/// frames at a time, so that each finds the caches much as it would on its own.
void BattleFrame(benchmark::State& state, const Skills& skills) {
  constexpr int kFramesATurn = 10;
  CrowdedBattle battle(skills);
  Bench::BareSdlSprites yardstick;
  Painter::Instance().DrawFrame();
  int frames = 0;
  int yardstickFrames = 0;
  double yardstickMilliseconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frames++ % kFramesATurn == 0) {
      yardstickMilliseconds += MillisecondsOf([&] {
        for (int i = 0; i < kFramesATurn; ++i) yardstick.DrawFrame();
      });
      yardstickFrames += kFramesATurn;
    }
    battle.Step();
    state.ResumeTiming();
    Painter::Instance().DrawFrame();
  }
  state.counters["bare_sdl_ms"] = yardstickMilliseconds / yardstickFrames;
}

/// A whole history stage for a player who is logged in, who gains SP at every kill and saves the missions' progress
/// with each gain, in a data folder on the disk.
class HistoryBattle : public BattleTest {
 public:
  HistoryBattle() {
    Journey::SetUp();
    JoinAsGuest();
    TickSeconds(kSecondsInTheLobby);
    App::LaunchBattle(GetPilot(), BattleKind::History);
    TickUntil([] { return Battle().bStart_; });
    Time::SetScale(4);
  }

  /// A folder in memory would hide the waits for the disk.
  bool IsOnADisk() const {
    struct statfs folder {};
    return statfs(DataDir().c_str(), &folder) == 0 && folder.f_type != TMPFS_MAGIC && folder.f_type != RAMFS_MAGIC;
  }

  /// Plays to the end, with a frame to every four ticks, and answers the milliseconds of each tick on the wall clock.
  std::vector<double> Play() {
    std::vector<double> ticks;
    while (!Battle().bGameOver_) {
      if (ticks.size() % kTicksPerMove == 0) AskForAMove(static_cast<int>(ticks.size()) / kTicksPerMove);
      ticks.push_back(WallMillisecondsOf([this] { Tick(); }));
      if (ticks.size() % 4 == 0) Painter::Instance().DrawFrame();
    }
    return ticks;
  }

 private:
  static constexpr int kSecondsInTheLobby = 2;
  static constexpr int kTicksPerMove = 35;

  /// Not by taps, which take ticks of their own.
  static void AskForAMove(int move) {
    Local().OnSpwanMyUnitTurret();
    if (move % 8 == 7) Local().OnCardDeckSlot(move % Board::kDeckSize);
    if (!Local().HasFreeSlot()) Local().OnAutoMix();
  }
  void TestBody() override {}
};

/// Its time is that of the slowest tick, which must fit in a frame at 60 Hz.
void BattleSlowestTick(benchmark::State& state) {
  for (auto _ : state) {
    HistoryBattle battle;
    if (!battle.IsOnADisk()) {
      state.SkipWithError("the data folder is in memory: point TMPDIR at a folder on a disk");
      break;
    }
    const std::vector<double> ticks = battle.Play();
    state.SetIterationTime(*std::max_element(ticks.begin(), ticks.end()) / 1000);
    state.counters["ticks"] = static_cast<double>(ticks.size());
    state.counters["won"] = BattleMainMgr::Instance()->bWinPlayer_;
  }
}

void AsTicks(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1800);
}
void AsFrames(benchmark::internal::Benchmark* run) { run->Unit(benchmark::kMillisecond)->Iterations(300); }

BENCHMARK_CAPTURE(BattleTick, Starter, kStarter)->Apply(AsTicks);
BENCHMARK_CAPTURE(BattleTick, AreaSkills, kAreaSkills)->Apply(AsTicks);
BENCHMARK_CAPTURE(BattleTick, MeleeAndObjects, kMeleeAndObjects)->Apply(AsTicks);
BENCHMARK_CAPTURE(BattleTick, Ambushes, kAmbushes)->Apply(AsTicks);
BENCHMARK_CAPTURE(BattleTick, Formations, kFormations)->Apply(AsTicks);
BENCHMARK_CAPTURE(BattleFrame, Starter, kStarter)->Apply(AsFrames);
BENCHMARK_CAPTURE(BattleFrame, AreaSkills, kAreaSkills)->Apply(AsFrames);
BENCHMARK_CAPTURE(BattleFrame, MeleeAndObjects, kMeleeAndObjects)->Apply(AsFrames);
BENCHMARK_CAPTURE(BattleFrame, Ambushes, kAmbushes)->Apply(AsFrames);
BENCHMARK_CAPTURE(BattleFrame, Formations, kFormations)->Apply(AsFrames);
BENCHMARK(BattleSlowestTick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
