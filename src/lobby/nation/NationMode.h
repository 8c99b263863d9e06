#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/tables/GameTypes.h"

namespace Vask {

class LobbyUI;

/// What tells the two nation modes apart, for the screens that serve both. A "region" of the suppress mode is one of
/// its five uprisings.
struct NationMode {
  static NationMode Occupy();
  static NationMode Suppress();

  /// "3/5"
  std::string StaminaText() const;
  bool CostsGold() const { return stamina <= 0; }
  bool CanPayEntry() const;

  // Its part of the shared state
  const int& stamina;
  int& remainTime;
  int& currentBattleRegion;
  std::span<bool> isOpen;
  std::span<std::int64_t> myKills;
  std::span<int> myRanking;

  int cashCost;
  int firstRegionTextId;
  int firstRuleTextId;
  int myKillsTextId;
  void (LobbyUI::*sendStart)(int region);
};

/// The kills of each nation in one region.
using NationKills = std::array<std::int64_t, NationType::MAX>;

/// A region in which no nation has kills yet is led and held by none.
constexpr int kNoNation = -1;

/// Of nations that tie it is the first, and without any kills `kNoNation`.
int TopKillNation(const NationKills& kills);
std::int64_t TotalKills(std::span<const std::int64_t> kills);

/// Occupy regions pay their rewards in pairs.
constexpr int RegionPair(int region) { return region / 2; }
/// The nation whose tokens an occupy region pays.
int TokenNationOf(int region);

}  // namespace Vask
