#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/Storage.h"
#include "engine/device/WallClock.h"

namespace App {

/// How the game is to be started.
struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path assets;
  /// The game server's base address; empty for the built-in server.
  std::string server;
  /// The pilot's alone: where its wall clock starts. Without it, that is the machine's.
  std::optional<Engine::WallClock::Instant> now;
  /// The pilot's alone: a storage that the game uses in front of the data folder's, as a test does that fails it.
  std::function<std::unique_ptr<Engine::Storage>(Engine::Storage& folder)> storage;
  /// The pilot's alone: the seed of every battle outside a match, so that one battle can be played again and again.
  /// Without it, each battle seeds from the clock.
  std::optional<int> seed;
};

}  // namespace App
