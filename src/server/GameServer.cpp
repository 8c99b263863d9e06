/*
 * Answers game requests by path, one at a time, each in its own database transaction. Answer finds
 * the operation, Run takes the lock, brings the calendar up to date and hands the work a World,
 * and whatever is thrown as a standard exception becomes a reply with a result code. Transact
 * gives other callers the same path without a reply. Tables, routes and bulletin are constant
 * after construction and are read without the lock.
 */
#include "server/GameServer.h"

#include <atomic>
#include <cerrno>
#include <mutex>

#include <spdlog/spdlog.h>
#include <unistd.h>

#include "core/tables/TableReading.h"
#include "server/base/Secrets.h"
#include "server/operations/Routes.h"
#include "server/rules/Bulletin.h"
#include "server/rules/Campaigns.h"
#include "server/rules/Renewal.h"

namespace Server {
namespace fs = std::filesystem;
namespace {

// Only a folder made here gets its permissions set; one that was there keeps its own. Creating
// files in a folder takes both write and search permission, hence the two flags.
fs::path PrepareDatabaseFile(const fs::path& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  // SQLite would say no more than that it cannot open the file, or that the disk failed.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
  if (error)
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
  return folder / "server.db";
}

}  // namespace

struct GameServer::State {
  explicit State(const Options& options)
      : tables(Vask::LoadGameTables(options.assets)),
        systemInfo(Vask::LoadSystemInfo(options.assets)),
        bulletin(LoadBulletin(options.dataDir, options.assets, tables)),
        routes(systemInfo),
        clock(options.clock),
        matchmaker(options.steadyTime),
        db(PrepareDatabaseFile(options.dataDir)),
        dice(options.seed ? *options.seed : NewSeed()),
        joins(options.joins.burst, options.joins.refill) {}

  // Members are built in this order: the bulletin needs the tables, and the routes need the system
  // info.
  const Vask::GameTables tables;
  const MorvixSystemInfo systemInfo;
  const Bulletin bulletin;
  const Routes routes;
  const Clock clock;
  std::atomic<int> battlePort = 0;
  Matchmaker matchmaker;

  std::mutex turn;  // guards the rest
  Database db;
  Dice dice;
  AddressQuota joins;
};

GameServer::GameServer(const Options& options) : state_(std::make_unique<State>(options)) {}

GameServer::~GameServer() = default;

bool GameServer::Offers(std::string_view path) const { return state_->routes.Find(path) != nullptr; }

// The body is made inside the transaction but returned only after Run, so an exception on the way
// out replaces an Ok that was already composed.
std::string GameServer::Answer(std::string_view path, std::string_view form, const Door& door) {
  try {
    const Routes::Operation& operation = Known(state_->routes.Find(path), Result::Malformed);
    const Form fields(form);
    std::string body;
    Run([&](World& world) { body = operation(world, fields).Body(Result::Ok); }, door);
    return body;
  } catch (const Refusal& refusal) {
    spdlog::debug("the server refused {}: {}", path, refusal.what());
    return Reply().Body(refusal.Code());
  } catch (const std::exception& failure) {
    spdlog::error("the server failed at {}: {}", path, failure.what());
    return Reply().Body(Result::ServerFault);
  }
}

// One leading slash is ignored: "/a.png" finds "a.png". The result points into the bulletin and
// lives as long as the server.
const std::string* GameServer::Banner(std::string_view path) const {
  const auto banner = state_->bulletin.banners.find(path.substr(path.starts_with('/') ? 1 : 0));
  return banner != state_->bulletin.banners.end() ? &banner->second : nullptr;
}

void GameServer::Transact(const std::function<void(World&)>& work, const Door& door) {
  // Work between two requests sees what the ends of campaigns owe paid, as requests pay it a little at a time.
  for (bool owing = true; owing;) Run([&](World& world) { owing = OwesRankingMail(world); }, {});
  Run(work, door);
}

// The work must not call Answer or Transact, as the mutex cannot be taken twice by one thread. Nor
// may it keep the World, which ends with the transaction.
void GameServer::Run(const std::function<void(World&)>& work, const Door& door) {
  State& state = *state_;
  const std::lock_guard lock(state.turn);
  state.db.Transact([&] {
    World world{.db = state.db,
                .tables = state.tables,
                .systemInfo = state.systemInfo,
                .bulletin = state.bulletin,
                .dice = state.dice,
                .matchmaker = state.matchmaker,
                .joins = state.joins,
                .door = door,
                .battlePort = state.battlePort};
    AdvanceCalendar(world, state.clock());
    work(world);
  });
}

Matchmaker& GameServer::GetMatchmaker() { return state_->matchmaker; }

void GameServer::SetBattlePort(int port) { state_->battlePort = port; }

}  // namespace Server
