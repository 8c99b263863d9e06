#include <array>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "core/tables/TableReading.h"
#include "server/LocalServer.h"
#include "support/Accounts.h"
#include "support/GameClient.h"
#include "support/Paths.h"
#include "support/Population.h"
#include "support/Siege.h"

namespace {

using Api = MorvixSystemInfo;
using Clock = std::chrono::steady_clock;
using Testing::GameClient;

Server::Options OptionsIn(const Testing::TempDir& dir) {
  return {.dataDir = dir.Path(), .assets = Testing::AssetDir(), .clock = [] { return Server::Moment{}; }, .seed = 1};
}

/// What a hostile client on the same machine throws at the server meanwhile, all at once.
const Testing::SiegePlan kSiege{.idleLinks = 300, .slowClients = 20, .headerBytes = 50 << 20};

// One request over HTTP, from connecting to the parsed reply. The aim is 5 ms at most at the median, and 20 ms
// under a siege.
void ServerRequest(benchmark::State& state, GameClient::Path path, const GameClient::Fields& fields,
                   bool besieged = false) {
  const Testing::TempDir dir;
  Server::LocalServer server(OptionsIn(dir));
  GameClient client(server.Url());
  client.platformId_ = Testing::SeedAccount(server.Game(), {.tickets = 1'000'000'000}).platformId;
  client.Login();
  std::optional<Testing::Siege> siege;
  if (besieged) {
    siege.emplace(std::stoi(server.Url().substr(server.Url().rfind(':') + 1)), kSiege);
    siege->WaitUntilIdleLinksAreOpen();
  }

  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto _ : state) {
    const Clock::time_point start = Clock::now();
    client.Call(path, fields);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

void InRealTime(benchmark::internal::Benchmark* bench) { bench->Unit(benchmark::kMillisecond)->UseRealTime(); }

BENCHMARK_CAPTURE(ServerRequest, Stamina, &Api::refreashStaminaApi, {})->Apply(InRealTime);
BENCHMARK_CAPTURE(ServerRequest, Regions, &Api::nationConquestRegionListApi, {})->Apply(InRealTime);
BENCHMARK_CAPTURE(ServerRequest, Draw, &Api::generalGachaApi, {{"productID", 1000}, {"shopID", 0}, {"count", 1}})
    ->Apply(InRealTime);
BENCHMARK_CAPTURE(ServerRequest, DrawUnderSiege, &Api::generalGachaApi,
                  {{"productID", 1000}, {"shopID", 0}, {"count", 1}}, true)
    ->Apply(InRealTime);

/// A server with a crowd of accounts that have played every ranked mode, and one of them logged in. Each size is made
/// once and kept for every route that is measured over it.
struct Crowd {
  Testing::TempDir dir;
  Server::LocalServer server{OptionsIn(dir)};
  std::vector<Testing::Guest> guests;
  GameClient client{server.Url()};

  explicit Crowd(int accounts) : guests(Testing::SeedPopulation(server.Game(), {.accounts = accounts})) {
    client.platformId_ = guests.at(guests.size() / 2).platformId;
    client.Login();
  }

  static Crowd& OfSize(int accounts) {
    static std::map<int, std::unique_ptr<Crowd>> crowds;
    std::unique_ptr<Crowd>& crowd = crowds[accounts];
    if (!crowd) crowd = std::make_unique<Crowd>(accounts);
    return *crowd;
  }
};

// A route that reads a ranking or a list over all accounts, among as many accounts as the argument. Its cost is to be
// the same among 10,000 as among 1,000.
void ServerRoute(benchmark::State& state, GameClient::Path path, GameClient::Fields fields) {
  Crowd& crowd = Crowd::OfSize(static_cast<int>(state.range(0)));
  for (GameClient::Field& field : fields) {
    if (field.key == "userID") field.value = crowd.guests.front().userId;
  }
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (path == &Api::LoginApi) {
      crowd.client.Login();
    } else {
      crowd.client.Call(path, fields);
    }
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

void AmongCrowds(benchmark::internal::Benchmark* bench) { bench->Apply(InRealTime)->Arg(1'000)->Arg(10'000); }

BENCHMARK_CAPTURE(ServerRoute, Regions, &Api::nationConquestRegionListApi, {})->Apply(AmongCrowds);
BENCHMARK_CAPTURE(ServerRoute, Suppressions, &Api::nationSuppressionListApi, {})->Apply(AmongCrowds);
BENCHMARK_CAPTURE(ServerRoute, RegionRanking, &Api::conquestRegionRankListApi, {{"regionID", 0}})->Apply(AmongCrowds);
BENCHMARK_CAPTURE(ServerRoute, OverallRanking, &Api::conquestAllRankListApi, {})->Apply(AmongCrowds);
BENCHMARK_CAPTURE(ServerRoute, SuppressionRanking, &Api::suppressionRankListApi, {{"suppressionType", 0}})
    ->Apply(AmongCrowds);
BENCHMARK_CAPTURE(ServerRoute, DuelRanking, &Api::pvpRankListApi, {{"seasonID", 1}})->Apply(AmongCrowds);
BENCHMARK_CAPTURE(ServerRoute, CoopRanking, &Api::coopRankListApi, {{"seasonID", 1}})->Apply(AmongCrowds);
BENCHMARK_CAPTURE(ServerRoute, Profile, &Api::userProfileApi, {{"userID", ""}})->Apply(AmongCrowds);
BENCHMARK_CAPTURE(ServerRoute, Login, &Api::LoginApi, {})->Apply(AmongCrowds);

/// A data folder of as many accounts as the crowd of `ServerRoute`, whose calendar began at the moment of `OptionsIn`,
/// made once for each size and copied for each run that changes it.
const Testing::TempDir& SeededFolder(int accounts) {
  static std::map<int, std::unique_ptr<Testing::TempDir>> folders;
  std::unique_ptr<Testing::TempDir>& folder = folders[accounts];
  if (!folder) {
    folder = std::make_unique<Testing::TempDir>();
    Server::LocalServer server(OptionsIn(*folder));
    Testing::SeedPopulation(server.Game(), {.accounts = accounts});
  }
  return *folder;
}

/// Copies the folder and flushes the copy to the disk, so that writing it back does not slow the flush of a request.
void CopyToTheDisk(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(to)) {
    if (!entry.is_regular_file()) continue;
    const int file = ::open(entry.path().c_str(), O_RDONLY);
    if (file < 0) continue;
    ::fsync(file);
    ::close(file);
  }
}

/// Time spent flushing the database to the disk, in nanoseconds: the benchmarks' files are opened through a shim of
/// the default file system that adds up the time of every flush.
std::atomic<int64_t> flushNanoseconds{0};

struct TimedFile {
  sqlite3_file base;
  sqlite3_file* real;  // allocated right after this
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<TimedFile*>(file)->real; }

int TimedSync(sqlite3_file* file, int flags) {
  const Clock::time_point start = Clock::now();
  const int result = Real(file)->pMethods->xSync(Real(file), flags);
  flushNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
  return result;
}

const sqlite3_io_methods kTimedMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); },
    .xRead = [](sqlite3_file* file, void* to, int bytes,
                sqlite3_int64 at) { return Real(file)->pMethods->xRead(Real(file), to, bytes, at); },
    .xWrite = [](sqlite3_file* file, const void* from, int bytes,
                 sqlite3_int64 at) { return Real(file)->pMethods->xWrite(Real(file), from, bytes, at); },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); },
    .xSync = TimedSync,
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xLock(Real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xUnlock(Real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* out) { return Real(file)->pMethods->xCheckReservedLock(Real(file), out); },
    .xFileControl = [](sqlite3_file* file, int op,
                       void* arg) { return Real(file)->pMethods->xFileControl(Real(file), op, arg); },
    .xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
    .xShmMap = [](sqlite3_file* file, int region, int size, int extend,
                  void volatile** out) { return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out); },
    .xShmLock = [](sqlite3_file* file, int offset, int n,
                   int flags) { return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags); },
    .xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 at, int bytes,
                 void** out) { return Real(file)->pMethods->xFetch(Real(file), at, bytes, out); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 at,
                   void* page) { return Real(file)->pMethods->xUnfetch(Real(file), at, page); },
};

sqlite3_vfs* DefaultFiles() {
  static sqlite3_vfs* const kDefault = sqlite3_vfs_find(nullptr);
  return kDefault;
}

int OpenTimed(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* timed = reinterpret_cast<TimedFile*>(file);
  timed->real = reinterpret_cast<sqlite3_file*>(timed + 1);
  const int result = DefaultFiles()->xOpen(DefaultFiles(), name, timed->real, flags, outFlags);
  // A file that did not open has no methods, and is not closed.
  timed->base.pMethods = timed->real->pMethods != nullptr ? &kTimedMethods : nullptr;
  return result;
}

/// Opens every database through the shim, once.
void TimeFlushes() {
  static const bool kRegistered = [] {
    static sqlite3_vfs timed = *DefaultFiles();
    timed.zName = "timed-flushes";
    timed.szOsFile = static_cast<int>(sizeof(TimedFile)) + DefaultFiles()->szOsFile;
    timed.xOpen = OpenTimed;
    return sqlite3_vfs_register(&timed, 1) == SQLITE_OK;
  }();
  if (!kRegistered) throw std::runtime_error("the shim of the file system did not register");
}

const std::string& PathOf(GameClient::Path path) {
  static const Api kPaths = Vask::LoadSystemInfo(Testing::AssetDir());
  return kPaths.*path;
}

/// The time of a request in the server, from taking it to its commit on the disk, without the link that carries it:
/// its work, and its flushes to the disk.
struct Spent {
  double work = 0;
  double flush = 0;
};

/// The first request after the clock has moved on by `later`, on a copy of the crowd of as many accounts.
Spent FirstRequest(int accounts, std::chrono::days later) {
  TimeFlushes();
  const Testing::TempDir dir;
  CopyToTheDisk(SeededFolder(accounts).Path(), dir.Path());
  std::atomic<std::chrono::sys_seconds> now{};
  Server::Options options = OptionsIn(dir);
  options.clock = [&] { return Server::Moment{.utc = now.load()}; };
  Server::LocalServer server(options);
  GameClient client(server.Url());
  client.platformId_ = Testing::SeedAccount(server.Game(), {}).platformId;
  client.Login();
  client.Call(&Api::refreashStaminaApi);
  now = now.load() + later;
  const std::string form = "authToken=" + client.token_;
  const int64_t flushedBefore = flushNanoseconds;
  const Clock::time_point start = Clock::now();
  const std::string reply = server.Game().Answer(PathOf(&Api::refreashStaminaApi), form, {});
  const double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const double flush = static_cast<double>(flushNanoseconds - flushedBefore) / 1e6;
  if (reply.find(R"(\"result\":0)") == std::string::npos) throw std::runtime_error("the request failed: " + reply);
  return {.work = spent - flush, .flush = flush};
}

// The first request after a day's, a campaign's or a season's end (which is a campaign's too), which pays what is due
// then. Its cost is to be the same among 10,000 accounts as among 1,000. Its flushes to the disk are most of its time,
// and swing by milliseconds with what else the machine writes, so they are timed apart and counted alike for both:
// a size's figure is the median of its work and the median of all the flushes. Each run times the request once among
// each, in turn and in either order, so that the machine's drift falls on both too.
void ServerFirstRequestAfter(benchmark::State& state, std::chrono::days later) {
  constexpr std::array kSizes{1'000, 10'000};
  std::map<int, std::vector<double>> work;
  std::vector<double> flushes;
  for (const int accounts : kSizes) SeededFolder(accounts);
  bool fewerFirst = true;
  for ([[maybe_unused]] auto _ : state) {
    double spent = 0;
    for (size_t i = 0; i < kSizes.size(); ++i) {
      const int accounts = kSizes.at(fewerFirst ? i : kSizes.size() - 1 - i);
      const Spent one = FirstRequest(accounts, later);
      work[accounts].push_back(one.work);
      flushes.push_back(one.flush);
      spent += one.work + one.flush;
    }
    fewerFirst = !fewerFirst;
    state.SetIterationTime(spent / 1e3);
  }
  const auto median = [](std::vector<double> runs) {
    std::ranges::sort(runs);
    return runs[runs.size() / 2];
  };
  const double flush = median(flushes);
  state.counters["flush_ms"] = flush;
  for (const auto& [accounts, runs] : work)
    state.counters[fmt::format("median_{}_ms", accounts)] = median(runs) + flush;
  state.counters["growth_ms"] = median(work[kSizes.back()]) - median(work[kSizes.front()]);
}

void InTurns(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(17);
}

BENCHMARK_CAPTURE(ServerFirstRequestAfter, DaysEnd, std::chrono::days(1))->Apply(InTurns);
BENCHMARK_CAPTURE(ServerFirstRequestAfter, WeeksEnd, std::chrono::days(Server::Calendar::kCampaignDays))
    ->Apply(InTurns);
BENCHMARK_CAPTURE(ServerFirstRequestAfter, SeasonsEnd, std::chrono::days(Server::Calendar::kSeasonDays))
    ->Apply(InTurns);

// Every start of the game pays this; most of it is reading the tables.
void ServerStartAndStop(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const Testing::TempDir dir;
    const Server::LocalServer server(OptionsIn(dir));
  }
}
BENCHMARK(ServerStartAndStop)->Apply(InRealTime);

}  // namespace
