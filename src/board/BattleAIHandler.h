#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The computer player. Twice a second it queues a summon for the second board or, once that is full, a merge or a
/// level-up; the board's executors choose and pay. In a replay it only makes its draws, and its record moves.
class BattleAIHandler final : public Component, public SceneInstance<BattleAIHandler> {
 public:
  void OnFixedStep() override;

  void StartBattle();
  void EndBattle() { bStart_ = false; }

  bool bStart_ = false;

 private:
  float aiTimer_ = 0;
};

}  // namespace Vask
