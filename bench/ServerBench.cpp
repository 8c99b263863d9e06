#include <atomic>
#include <filesystem>
#include <map>
#include <memory>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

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

// The first request after a day's, a campaign's or a season's end (which is a campaign's too), which pays what is due
// then, among as many accounts as the argument. Its cost is to be the same among 10,000 as among 1,000. Only the
// request is timed: starting the server on a copy of the crowd, and stopping it, are not.
void ServerFirstRequestAfter(benchmark::State& state, std::chrono::days later) {
  const int accounts = static_cast<int>(state.range(0));
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto _ : state) {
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
    const Clock::time_point start = Clock::now();
    client.Call(&Api::refreashStaminaApi);
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(spent);
    milliseconds.push_back(spent * 1e3);
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

void AmongCopiedCrowds(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)->UseManualTime()->Arg(1'000)->Arg(10'000)->Iterations(15);
}

BENCHMARK_CAPTURE(ServerFirstRequestAfter, DaysEnd, std::chrono::days(1))->Apply(AmongCopiedCrowds);
BENCHMARK_CAPTURE(ServerFirstRequestAfter, WeeksEnd, std::chrono::days(Server::Calendar::kCampaignDays))
    ->Apply(AmongCopiedCrowds);
BENCHMARK_CAPTURE(ServerFirstRequestAfter, SeasonsEnd, std::chrono::days(Server::Calendar::kSeasonDays))
    ->Apply(AmongCopiedCrowds);

// Every start of the game pays this; most of it is reading the tables.
void ServerStartAndStop(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const Testing::TempDir dir;
    const Server::LocalServer server(OptionsIn(dir));
  }
}
BENCHMARK(ServerStartAndStop)->Apply(InRealTime);

}  // namespace
