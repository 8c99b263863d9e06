#include "server/rules/Campaigns.h"

#include <fmt/format.h>

#include "server/rules/Mailbox.h"
#include "server/rules/Places.h"

namespace Server {
using Vask::NationType;
namespace {

/// Two neighbouring regions share their token and their column of the reward table.
constexpr int kRegionsInAPair = 2;

const RewardEntity* RankingReward(const Vask::GameTables& tables, Battle mode, int front, int rank) {
  const bool occupy = mode == Battle::Occupy;
  const NationRewardEntity* row = occupy ? tables.GetNationOccupyReward(rank) : tables.GetNationSuppressReward(rank);
  if (row == nullptr) return nullptr;
  const std::array columns{row->Day1RewardID, row->Day2RewardID, row->Day3RewardID, row->Day4RewardID,
                           row->Day5RewardID, row->Day6RewardID, row->Day7RewardID};
  return tables.GetReward(columns.at(occupy ? front / kRegionsInAPair : front));
}

/// The board of a front, or of all a mode's fronts.
struct Ranked {
  Board kind;
  int64_t board;
};

Ranked RankedOf(Battle mode, std::optional<int> front) {
  constexpr int64_t kFrontsInABoard = 64;
  if (front) return {Board::Front, static_cast<int64_t>(mode) * kFrontsInABoard + *front};
  return {Board::Fronts, static_cast<int64_t>(mode)};
}

/// The rewards run from the first place without a gap, so the places beyond the last reward cost nothing.
void PayRanking(World& world, Battle mode, MailSubject subject) {
  int paidPlaces = 0;
  while (RankingReward(world.tables, mode, 0, paidPlaces + 1) != nullptr) ++paidPlaces;
  for (int front = 0; front < FrontCount(mode); ++front) {
    for (const CampaignRank& place : CampaignLeaders(world, mode, front, paidPlaces)) {
      if (const RewardEntity* reward = RankingReward(world.tables, mode, front, place.rank)) {
        SendMail(world, place.account, subject, *reward);
      }
    }
  }
}

}  // namespace

std::vector<CampaignRank> CampaignLeaders(World& world, Battle mode, std::optional<int> front, int most) {
  const auto rows =
      front ? world.db.Select<int64_t, std::string, std::string, int, int64_t>(
                  "SELECT id, userId, nickName, nation, kills FROM campaignKills JOIN accounts ON id = account "
                  "WHERE mode = ? AND front = ? ORDER BY kills DESC, account LIMIT ?",
                  mode, *front, most)
            : world.db.Select<int64_t, std::string, std::string, int, int64_t>(
                  "SELECT id, userId, nickName, nation, kills FROM campaignTotals JOIN accounts ON id = account "
                  "WHERE mode = ? ORDER BY kills DESC, account LIMIT ?",
                  mode, most);
  std::vector<CampaignRank> ranking;
  ranking.reserve(rows.size());
  for (const auto& [account, userId, nickName, nation, kills] : rows) {
    ranking.push_back({static_cast<int>(ranking.size()) + 1, account, userId, nickName, nation, kills});
  }
  return ranking;
}

CampaignRank CampaignPlaceOf(const Player& player, Battle mode, std::optional<int> front) {
  const Ranked ranked = RankedOf(mode, front);
  const std::optional<int64_t> kills =
      front ? player.world.db.Find("SELECT kills FROM campaignKills WHERE mode = ? AND front = ? AND account = ?", mode,
                                   *front, player.id)
            : player.world.db.Find("SELECT kills FROM campaignTotals WHERE account = ? AND mode = ?", player.id, mode);
  if (!kills) return {};
  return {PlaceOf(player.world.db, ranked.kind, ranked.board, OrderKey(*kills, player.id)),
          player.id,
          player.userId,
          player.nickName,
          player.nation,
          *kills};
}

std::array<int64_t, Vask::NationType::MAX> NationKills(World& world, Battle mode, int front) {
  std::array<int64_t, Vask::NationType::MAX> kills{};
  for (const auto& [nation, total] : world.db.Select<size_t, int64_t>(
           "SELECT nation, kills FROM campaignNations WHERE mode = ? AND front = ?", mode, front)) {
    kills.at(nation) = total;
  }
  return kills;
}

void AddKills(Player& player, Battle mode, int front, int kills) {
  if (kills == 0) return;
  player.world.db.Run("INSERT INTO campaignKills VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET kills = kills + ?4",
                      mode, front, player.id, kills);
}

int FrontCount(Battle mode) {
  return mode == Battle::Occupy ? int{Vask::OccupyRegion::MAX} : int{Vask::SuppressRegion::MAX};
}

int TokenNationOf(int region) {
  constexpr std::array kByPair{NationType::We,  NationType::Chok, NationType::Ou, NationType::Han,
                               NationType::Gun, NationType::We,   NationType::Han};
  return kByPair.at(region / kRegionsInAPair);
}

void EndCampaign(World& world) {
  PayRanking(world, Battle::Occupy, MailSubject::OccupyRanking);
  PayRanking(world, Battle::Suppress, MailSubject::SuppressRanking);
  for (const char* table : {"campaignKills", "campaignTotals", "campaignNations"}) {
    world.db.Run(fmt::format("DELETE FROM {}", table));
  }
  world.db.Run("DELETE FROM placeCounts WHERE kind IN (?, ?)", Board::Front, Board::Fronts);
}

}  // namespace Server
