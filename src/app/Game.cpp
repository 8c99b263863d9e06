#include "app/Game.h"

#include "app/components/Components.h"
#include "core/DataMgr.h"
#include "core/RunSingleton.h"
#include "engine/scene/Scenes.h"

namespace App {

Game::Game(const Options& options) {
  runtime_.emplace(GameComponents());
  Vask::DataMgr::Instance().serverOverride_ = ChooseServer(options);
  Engine::Scenes::Instance().Load("SceneLogo");
  runtime_->Tick();  // so that there is a scene to show
}

Game::~Game() {
  runtime_.reset();
  Vask::ResetRunSingletons();
}

std::string Game::ChooseServer(const Options& options) {
  if (!options.server.empty()) return options.server.ends_with('/') ? options.server : options.server + '/';
  // TODO(issue 7): start the built-in server on loopback, as a member above `runtime_`, and answer its address.
  return {};
}

void Game::Tick() {
  if (!IsPaused() && !IsQuitting()) runtime_->Tick();
}

}  // namespace App
