/*
 * Starts a run of the game and takes it down again. The constructor sets up the engine with the
 * component registry, settles which server to use, loads the first scene and ticks once. Later
 * ticks come from the caller.
 */
#include "app/Game.h"

#include <spdlog/spdlog.h>

#include "app/components/Components.h"
#include "core/DataMgr.h"
#include "core/RunSingleton.h"
#include "engine/device/WallClock.h"
#include "engine/scene/Scenes.h"
#include "server/LocalServer.h"
#include "title/account/StoredAccount.h"

namespace App {
namespace {

Server::Moment ReadWallClock() {
  const Engine::WallClock& clock = Engine::WallClock::Instance();
  return {std::chrono::floor<std::chrono::seconds>(clock.Now()), clock.UtcOffset()};
}

}  // namespace

Game::Game(const Options& options) {
  runtime_.emplace(GameComponents());
  Vask::StoredAccount::KeepKeysFirst();
  Vask::DataMgr& data = Vask::DataMgr::Instance();
  data.serverOverride_ = ChooseServer(options);
  // ChooseServer fills server_ only when it builds a server, so this must come after the call.
  data.bBuiltInServer_ = server_ != nullptr;
  Engine::Scenes::Instance().Load("SceneLogo");
  runtime_->Tick();  // so that there is a scene to show
}

Game::~Game() {
  // The engine goes first, while the singletons and the built-in server still stand.
  runtime_.reset();
  Vask::ResetRunSingletons();
}

std::string Game::ChooseServer(const Options& options) {
  if (!options.server.empty()) return options.server.ends_with('/') ? options.server : options.server + '/';
  Server::Options builtIn{.dataDir = options.dataDir, .assets = options.assets, .clock = ReadWallClock};
  // A given starting time also fixes the server's seed; otherwise the seed keeps its default.
  if (options.now) builtIn.seed = options.now->time_since_epoch().count();
  server_ = std::make_unique<Server::LocalServer>(builtIn);
  spdlog::info("{}", server_->Capacity());
  return server_->Url();
}

void Game::Tick() {
  if (!IsPaused() && !IsQuitting()) runtime_->Tick();
}

}  // namespace App
