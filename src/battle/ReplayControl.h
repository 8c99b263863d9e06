#pragma once

#include "core/Prelude.h"

namespace Vask {

/// Keeps a battle's commands and plays them again. Only the inputs come back: the decks and the draws are the present
/// ones, so the battle can take another course.
class ReplayControl : public Component, public SceneInstance<ReplayControl> {
 public:
  /// Queues every recorded command, each with its own frames.
  void StartBattle();
  /// Makes this battle's commands the record. That of an offline battle is written to its file too.
  void Record();
};

}  // namespace Vask
