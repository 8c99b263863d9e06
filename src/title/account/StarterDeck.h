#pragma once

#include "core/records/MyInfo.h"

namespace Vask {

/// The deck that a new account of this nation starts with: its leader, and four generals whom all nations share.
constexpr Deck StarterDeck(int nation) {
  constexpr std::array<int, NationType::MAX> kLeaders{249, 51, 34, 163, 251};
  return {kLeaders.at(nation), 30, 168, 115, 156};
}

}  // namespace Vask
