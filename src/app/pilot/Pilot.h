#pragma once

#include "app/Game.h"
#include "app/Options.h"
#include "platform/Devices.h"

namespace App {

/// The real game without window or sound, with time under the caller's control. Input goes to `Engine::Input` and
/// arrives with the next tick; `ViewScreen` tells what is shown.
class Pilot {
 public:
  explicit Pilot(const Options& options);

  /// Each tick first waits for the network work under way. In the background only the wall clock moves.
  void Tick(int64_t count = 1);

  Game& GetGame() { return game_; }
  Platform::HeadlessDevices& Devices() { return devices_; }

 private:
  void AwaitBattleServer();

  Platform::HeadlessDevices devices_;
  /// Made after the folder's, so that the game's services find it first.
  std::unique_ptr<Engine::Storage> storage_;
  Game game_;
};

}  // namespace App
