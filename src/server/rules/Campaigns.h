#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "server/rules/Player.h"

// The weekly contests of the two nation modes. A front is one of a mode's regions or suppression types.
namespace Server {

struct CampaignRank {
  int rank = 0;
  int64_t account = 0;
  std::string userId;
  std::string nickName;
  int nation = 0;
  int64_t kills = 0;
};

/// The first `most` of the players with kills on that front or, without one, on any; the best first, and of two with
/// as many the older account.
std::vector<CampaignRank> CampaignLeaders(World& world, Battle mode, std::optional<int> front, int most);
/// The player's place and kills there, or zeros for a player without kills there.
CampaignRank CampaignPlaceOf(const Player& player, Battle mode, std::optional<int> front);
/// The kills of each nation's players on the front.
std::array<int64_t, Vask::NationType::MAX> NationKills(World& world, Battle mode, int front);
void AddKills(Player& player, Battle mode, int front, int kills);

int FrontCount(Battle mode);
/// The nation whose tokens a region pays.
int TokenNationOf(int region);

/// Each campaign's rows are apart: they store this as their mode. Those of a campaign that has ended are deleted a few
/// at a time, as the next one's kills come in.
constexpr int64_t StoredMode(int campaign, Battle mode) { return int64_t{campaign} * 4 + static_cast<int64_t>(mode); }

/// Owes the ranking rewards of the campaign that has ended to the places that the reward tables pay, as they stand now,
/// with mail that expires as if it were sent now.
void EndCampaign(World& world, int campaign);
/// Mails a few dozen places of what ended campaigns owe, in order: each request pays some, so that no request pays
/// for every front. What a place is owed is kept in the file with the mail that pays it, so a restart loses none and
/// pays none twice. An account deleted before its place is mailed leaves that place to the next.
void PayOwedRankingMail(World& world);
bool OwesRankingMail(World& world);

}  // namespace Server
