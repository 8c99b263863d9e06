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

constexpr int64_t kFrontsInABoard = 64;
/// Rows and counts of ended campaigns deleted with each report of kills: many times what a report adds.
constexpr int kRowsForgottenAtOnce = 16;
constexpr int kCountsForgottenAtOnce = 256;

Ranked RankedOf(int64_t storedMode, std::optional<int> front) {
  if (front) return {Board::Front, storedMode * kFrontsInABoard + *front};
  return {Board::Fronts, storedMode};
}

std::vector<CampaignRank> Leaders(World& world, int64_t mode, std::optional<int> front, int most) {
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

void ForgetEndedCampaigns(World& world) {
  const int64_t current = StoredMode(world.calendar.Campaign(), Battle::None);
  Database& db = world.db;
  db.Run(
      "DELETE FROM campaignKills WHERE (mode, front, account) IN "
      "(SELECT mode, front, account FROM campaignKills WHERE mode < ? LIMIT ?)",
      current, kRowsForgottenAtOnce);
  db.Run(
      "DELETE FROM campaignTotals WHERE (account, mode) IN "
      "(SELECT account, mode FROM campaignTotals INDEXED BY campaignTotalsByKills WHERE mode < ? LIMIT ?)",
      current, kRowsForgottenAtOnce);
  db.Run("DELETE FROM campaignNations WHERE mode < ?", current);
  for (const auto& [kind, below] :
       {std::pair(Board::Front, current * kFrontsInABoard), std::pair(Board::Fronts, current)}) {
    db.Run(
        "DELETE FROM placeCounts WHERE (kind, board, level, prefix) IN "
        "(SELECT kind, board, level, prefix FROM placeCounts WHERE kind = ? AND board < ? LIMIT ?)",
        kind, below, kCountsForgottenAtOnce);
  }
}

/// The rewards run from the first place without a gap, so the places beyond the last reward cost nothing.
void PayRanking(World& world, int campaign, Battle mode, MailSubject subject) {
  int paidPlaces = 0;
  while (RankingReward(world.tables, mode, 0, paidPlaces + 1) != nullptr) ++paidPlaces;
  for (int front = 0; front < FrontCount(mode); ++front) {
    for (const CampaignRank& place : Leaders(world, StoredMode(campaign, mode), front, paidPlaces)) {
      if (const RewardEntity* reward = RankingReward(world.tables, mode, front, place.rank)) {
        SendMail(world, place.account, subject, *reward);
      }
    }
  }
}

}  // namespace

std::vector<CampaignRank> CampaignLeaders(World& world, Battle mode, std::optional<int> front, int most) {
  return Leaders(world, StoredMode(world.calendar.Campaign(), mode), front, most);
}

CampaignRank CampaignPlaceOf(const Player& player, Battle mode, std::optional<int> front) {
  const int64_t stored = StoredMode(player.world.calendar.Campaign(), mode);
  const Ranked ranked = RankedOf(stored, front);
  const std::optional<int64_t> kills =
      front
          ? player.world.db.Find("SELECT kills FROM campaignKills WHERE mode = ? AND front = ? AND account = ?", stored,
                                 *front, player.id)
          : player.world.db.Find("SELECT kills FROM campaignTotals WHERE account = ? AND mode = ?", player.id, stored);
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
  for (const auto& [nation, total] :
       world.db.Select<size_t, int64_t>("SELECT nation, kills FROM campaignNations WHERE mode = ? AND front = ?",
                                        StoredMode(world.calendar.Campaign(), mode), front)) {
    kills.at(nation) = total;
  }
  return kills;
}

void AddKills(Player& player, Battle mode, int front, int kills) {
  if (kills == 0) return;
  player.world.db.Run("INSERT INTO campaignKills VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET kills = kills + ?4",
                      StoredMode(player.world.calendar.Campaign(), mode), front, player.id, kills);
  ForgetEndedCampaigns(player.world);
}

int FrontCount(Battle mode) {
  return mode == Battle::Occupy ? int{Vask::OccupyRegion::MAX} : int{Vask::SuppressRegion::MAX};
}

int TokenNationOf(int region) {
  constexpr std::array kByPair{NationType::We,  NationType::Chok, NationType::Ou, NationType::Han,
                               NationType::Gun, NationType::We,   NationType::Han};
  return kByPair.at(region / kRegionsInAPair);
}

void EndCampaign(World& world, int campaign) {
  PayRanking(world, campaign, Battle::Occupy, MailSubject::OccupyRanking);
  PayRanking(world, campaign, Battle::Suppress, MailSubject::SuppressRanking);
}

}  // namespace Server
