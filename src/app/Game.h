#pragma once

#include <memory>
#include <optional>

#include "app/Options.h"
#include "engine/Runtime.h"

namespace Server {
class LocalServer;
}

namespace App {

/// The game as the window and the pilot both run it: its server, the engine and the first scene. The devices are made
/// before it and outlive it.
class Game {
 public:
  explicit Game(const Options& options);
  ~Game();

  /// Does nothing in the background, or once the game has asked to quit.
  void Tick();

  void SetPaused(bool paused) { runtime_->SetPaused(paused); }
  bool IsPaused() const { return runtime_->IsPaused(); }
  bool IsQuitting() const { return runtime_->IsQuitting(); }

  /// Null when the options name another server.
  Server::LocalServer* BuiltInServer() { return server_.get(); }

 private:
  /// The base address of the game server, ending in "/".
  std::string ChooseServer(const Options& options);

  std::unique_ptr<Server::LocalServer> server_;
  std::optional<Engine::Runtime> runtime_;
};

}  // namespace App
