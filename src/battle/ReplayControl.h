#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Vask {

/// Keeps a battle's commands and plays them again. Only the inputs come back: the decks and the draws are the present
/// ones, so the battle can take another course.
class ReplayControl : public Component, public SceneInstance<ReplayControl> {
 public:
  /// Who the recorded battle was fought against, as the battle screen named them.
  struct Opponent {
    std::string name;
    int nation = 0;
  };

  /// Queues every recorded command, each with its own frames.
  void StartBattle();
  /// Makes this battle's commands the record. That of an offline battle is written to its file too, with the
  /// opponent.
  void Record();
  /// None before the first record, or when the stored one cannot be read.
  static std::optional<Opponent> RecordedOpponent();
};

}  // namespace Vask
