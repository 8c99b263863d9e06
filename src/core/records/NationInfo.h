#pragma once

#include <array>
#include <cstdint>

#include "core/tables/GameTypes.h"

namespace Vask {

/// What both nation modes know of their season and their regions.
template <int kRegions>
struct NationModeInfo {
  int remainTime_ = 300;  ///< seconds until the season ends
  std::array<bool, kRegions> isOpen_{};
  std::array<std::int64_t, kRegions> myKillCnt_{};
  std::array<int, kRegions> myRanking_{};
  int currentBattleRegion_ = 0;  ///< where the next battle is fought
};

/// The state of the fight for the regions.
struct NationOccupyInfo : NationModeInfo<OccupyRegion::MAX> {
  /// Before the map is first drawn, and for a region where nobody has fought.
  static constexpr int kUnknownOwner = -1;

  NationOccupyInfo() { occupyNations_.fill(kUnknownOwner); }

  std::array<int, OccupyRegion::MAX> occupyNations_;
  int totalRanking_ = 0;
  /// By nation, then region.
  std::array<std::array<std::int64_t, OccupyRegion::MAX>, NationType::MAX> killsRegionStates_{};
};

/// The state of the fight against the revolts.
struct NationSuppressInfo : NationModeInfo<SuppressRegion::MAX> {
  /// By revolt, then nation.
  std::array<std::array<std::int64_t, NationType::MAX>, SuppressRegion::MAX> regionKillCntByNation_{};
};

}  // namespace Vask
