/*
 * Fetches the standings of the two nation modes, conquest and suppression, and brings their
 * screens up to date. Both replies have the same shape under different keys, so ApplyRegionList
 * handles either: it stores the season's time and the player's own rows, and returns the nations'
 * rows for the handler to store in its mode's table. The suppression list also decides whether the
 * challenge is open and when to check again.
 */
#include <algorithm>

#include "core/DataMgr.h"
#include "core/net/Request.h"
#include "engine/device/WallClock.h"
#include "lobby/LobbyUI.h"
#include "lobby/nation/NationOccupyUI.h"
#include "lobby/nation/NationSuppressUI.h"

namespace Vask {
namespace {

struct OwnStanding {
  int region;
  std::int64_t kills;
  int rank;
  bool open;
};

struct NationStanding {
  int region;
  std::int64_t kills;
  int nation;
};

// The names under which one mode's reply holds the player's rows, the nations' rows and, within a
// row, the region.
struct ListKeys {
  std::string_view own;
  std::string_view nations;
  std::string_view region;
};

/// Takes over the season's time and the player's standings, and answers those of the nations. An element that names
/// no region or no nation is skipped.
std::vector<NationStanding> ApplyRegionList(const Reply& reply, const ListKeys& keys, const NationMode& mode) {
  const int remainTime = reply.Int("expirySeason");
  const auto own = reply.List(keys.own, [&](const JsonObject& row) {
    return OwnStanding{row.Int(keys.region), row.Int64("contributiveness"), row.Int("ranking"), row.Bool("open")};
  });
  auto nations = reply.List(keys.nations, [&](const JsonObject& row) {
    return NationStanding{row.Int(keys.region), row.Int64("contributiveness"), row.Int("nation")};
  });

  // std::ssize gives a signed size, so the comparison with an int holds for negative regions too.
  // With 5 regions, 0 to 4 pass while -1 and 5 do not.
  const auto isRegion = [&](int region) { return region >= 0 && region < std::ssize(mode.isOpen); };
  mode.remainTime = remainTime;
  for (const OwnStanding& standing : own) {
    if (!isRegion(standing.region)) continue;
    mode.isOpen[standing.region] = standing.open;
    mode.myKills[standing.region] = standing.kills;
    mode.myRanking[standing.region] = standing.rank;
  }
  // The callers use region and nation as array indexes without a check of their own, so rows
  // outside either range have to be removed here.
  std::erase_if(nations, [&](const NationStanding& row) { return !isRegion(row.region) || !IsNation(row.nation); });
  return nations;
}

/// Counted in whole minutes.
int SecondsToNextHour() {
  using namespace std::chrono;
  // Seconds are dropped first: at 14:20:45 this counts from 14:20 to 15:00 and gives 2400. On the
  // full hour it gives 3600, so the result is never 0.
  const auto now = floor<minutes>(WallClock::Instance().LocalNow());
  return static_cast<int>(seconds(floor<hours>(now) + hours(1) - now).count());
}

}  // namespace

void LobbyUI::SendNationConquestRegionList() {
  Request(&Api::nationConquestRegionListApi).Send(this, &LobbyUI::OnNationConquestRegionList);
}

void LobbyUI::OnNationConquestRegionList(const Reply& reply) {
  NationOccupyInfo& info = DataMgr::Instance().nationOccupyInfo_g;
  const int totalRanking = reply.Int("allRanking");
  for (const NationStanding& standing : ApplyRegionList(reply, {"myRegions", "regions", "id"}, NationMode::Occupy())) {
    // Indexed by nation first and then by region, the other way round from the suppression table
    // below.
    info.killsRegionStates_[standing.nation][standing.region] = standing.kills;
  }
  info.totalRanking_ = totalRanking;
  // The owners follow the kills; a map opened before the list came would keep those of the last season or battle.
  NationOccupyUI::UpdateOccupyNation();
  // Redrawn only after the owners have been worked out again from the new kills.
  nationOccupyUI_->UpdateUI();
}

void LobbyUI::SendNationSuppressionList() {
  Request(&Api::nationSuppressionListApi).Send(this, &LobbyUI::OnNationSuppressionList);
}

void LobbyUI::OnNationSuppressionList(const Reply& reply) {
  NationSuppressInfo& info = DataMgr::Instance().nationSuppressInfo_g;
  for (const NationStanding& standing :
       ApplyRegionList(reply, {"mySuppressions", "suppressions", "type"}, NationMode::Suppress())) {
    // Here the region comes first and the nation second; swapping the two would credit kills to
    // the wrong nation.
    info.regionKillCntByNation_[standing.region][standing.nation] = standing.kills;
  }
  // Read after ApplyRegionList has taken over the open flags; a single open region is enough to
  // open the challenge.
  isChallengeOpen_ = std::ranges::count(info.isOpen_, true) > 0;
  // The time is 0 while something is open. With everything closed it is the number of seconds to
  // the next full hour.
  challengeOpenCheckTime_ = isChallengeOpen_ ? 0 : SecondsToNextHour();
  nationSuppressUI_->UpdateSuppressSlot();
}

}  // namespace Vask
