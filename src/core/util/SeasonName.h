#pragma once

#include <algorithm>

#include "core/TextIds.h"

namespace Vask {

/// The text id of a season's name. The seasons count from 1 and never end, so their names come round again.
constexpr int SeasonNameId(int season) {
  constexpr int kNames = 12;
  return TextIds::TEXT_SEASON_PASS_NAME_1 + (std::max(season, 1) - 1) % kNames;
}

}  // namespace Vask
