#pragma once

#include <memory>

#include "engine/base/Service.h"
#include "engine/layout/ComponentRegistry.h"

namespace Engine {

/// The running engine: it owns the services and turns the tick. The devices (engine/device/) are made before it and
/// outlive it. One exists at a time.
class Runtime : public Service<Runtime> {
 public:
  /// `components` are the game's; the engine adds its own.
  explicit Runtime(ComponentRegistry components = {});
  ~Runtime();

  void Tick();

  /// The game goes to the background or comes back. What the player's files hold goes onto the disk on the way out,
  /// for the system may end a game in the background without a word.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  /// Also puts the player's files on the disk.
  void Quit();
  bool IsQuitting() const { return quitting_; }

 private:
  struct Services;

  std::unique_ptr<Services> services_;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace Engine
