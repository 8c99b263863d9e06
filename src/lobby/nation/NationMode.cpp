/*
 * Builds the description of each nation mode and holds the kill and token rules that the nation
 * screens share. A NationMode is returned by value, but its references and spans point into
 * DataMgr, so writing through even a temporary one changes the shared state.
 */
#include "lobby/nation/NationMode.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "lobby/LobbyUI.h"

namespace Vask {

NationMode NationMode::Occupy() {
  DataMgr& data = DataMgr::Instance();
  NationOccupyInfo& info = data.nationOccupyInfo_g;
  return {.stamina = data.myInfo_g.occupyStamina_,
          .remainTime = info.remainTime_,
          .currentBattleRegion = info.currentBattleRegion_,
          .isOpen = info.isOpen_,
          .myKills = info.myKillCnt_,
          .myRanking = info.myRanking_,
          .cashCost = DataMgr::OccupyCashCost,
          .firstRegionTextId = DataMgr::TEXT_REGION_STATE_1,
          .firstRuleTextId = DataMgr::TEXT_CHALLENGE_OCCUPY_HELP_DESC1,
          .myKillsTextId = DataMgr::TEXT_CHALLENGE_MY_OCCUPY_KILL,
          .sendStart = &LobbyUI::SendNationConquestStart};
}

NationMode NationMode::Suppress() {
  DataMgr& data = DataMgr::Instance();
  NationSuppressInfo& info = data.nationSuppressInfo_g;
  return {.stamina = data.myInfo_g.suppressStamina_,
          .remainTime = info.remainTime_,
          .currentBattleRegion = info.currentBattleRegion_,
          .isOpen = info.isOpen_,
          .myKills = info.myKillCnt_,
          .myRanking = info.myRanking_,
          .cashCost = DataMgr::SuppressCashCost,
          .firstRegionTextId = DataMgr::TEXT_REGION_SUPPRESS_1,
          .firstRuleTextId = DataMgr::TEXT_CHALLENGE_SUPPRESS_HELP_DESC1,
          .myKillsTextId = DataMgr::TEXT_CHALLENGE_MY_SUPPRESS_KILL,
          .sendStart = &LobbyUI::SendNationSuppressionStart};
}

std::string NationMode::StaminaText() const {
  constexpr int kMaxStamina = 5;
  return fmt::format("{}/{}", stamina, kMaxStamina);
}

// Gold matters only once the stamina is used up: with 1 stamina left the entry is payable even at
// 0 gold.
bool NationMode::CanPayEntry() const { return !CostsGold() || DataMgr::Instance().myInfo_g.cashGold_ >= cashCost; }

int TopKillNation(const NationKills& kills) {
  // max_element returns the first of equal maxima, so kills of {0, 7, 7, 0, 0} give nation 1. All
  // zeros fail the test below and give kNoNation.
  const auto top = std::ranges::max_element(kills);
  return *top > 0 ? static_cast<int>(top - kills.begin()) : kNoNation;
}

std::int64_t TotalKills(std::span<const std::int64_t> kills) {
  std::int64_t total = 0;
  // SaturatingAdd stands in for a plain +, whose signed overflow would be undefined. An empty span
  // gives 0.
  for (const std::int64_t count : kills) total = SaturatingAdd(total, count);
  return total;
}

int TokenNationOf(int region) {
  constexpr std::array kByPair{NationType::We,  NationType::Chok, NationType::Ou, NationType::Han,
                               NationType::Gun, NationType::We,   NationType::Han};
  // Region 5 is in pair 5 / 2 = 2 and pays Ou tokens; regions 12 and 13 share pair 6 and pay Han.
  // The seven entries cover fourteen regions, and at() throws for region 14 and above.
  return kByPair.at(RegionPair(region));
}

}  // namespace Vask
