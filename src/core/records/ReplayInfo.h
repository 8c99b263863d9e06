#pragma once

#include <array>
#include <vector>

#include "core/records/CmdBase.h"
#include "core/tables/GameConstants.h"

namespace Vask {

/// The commands of a battle, as "/replay.dat" keeps them.
struct ReplayInfo {
  int randomSeed_ = 0;
  std::vector<CmdBase> replayCmdList_;
  std::array<int, GameConstants::MAX_CARD_DECK_SLOT> myCardDeckSettings{};
  std::array<int, GameConstants::MAX_CARD_DECK_SLOT> enemyCardDeckSettings{};

  bool operator==(const ReplayInfo&) const = default;
};

}  // namespace Vask
