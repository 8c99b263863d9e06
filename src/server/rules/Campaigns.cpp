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
  // The rows of a campaign whose mail is owed stay until it is paid.
  if (OwesRankingMail(world)) return;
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
int PaidPlaces(const Vask::GameTables& tables, Battle mode) {
  int places = 0;
  while (RankingReward(tables, mode, 0, places + 1) != nullptr) ++places;
  return places;
}

/// What an ended campaign still owes on one front: its mail has paid the places up to `place`, the last of which had
/// `kills` and `account`.
struct Owed {
  int64_t storedMode = 0;
  int front = 0;
  int place = 0;
  int64_t kills = 0;
  int64_t account = 0;
  int64_t expiry = 0;
};

/// Above any front's kills, so that a front's first slice starts at its first place.
constexpr int64_t kAboveAllKills = int64_t{1} << 62;

/// The {account, kills} of up to `most` places after the last one paid, in the order of the ranking, off the front's
/// index: those that tie with it, then those below.
std::vector<std::tuple<int64_t, int64_t>> PlacesAfter(Database& db, const Owed& owed, int most) {
  auto places = db.Select<int64_t, int64_t>(
      "SELECT account, kills FROM campaignKills WHERE mode = ? AND front = ? AND kills = ? AND account > ? "
      "ORDER BY account LIMIT ?",
      owed.storedMode, owed.front, owed.kills, owed.account, most);
  const auto below = db.Select<int64_t, int64_t>(
      "SELECT account, kills FROM campaignKills WHERE mode = ? AND front = ? AND kills < ? "
      "ORDER BY kills DESC, account LIMIT ?",
      owed.storedMode, owed.front, owed.kills, most - static_cast<int>(places.size()));
  places.insert(places.end(), below.begin(), below.end());
  return places;
}

/// Places of ended campaigns mailed at each request. Each reads its account's page, so that among many accounts a
/// slice costs a page a place: some half a millisecond.
constexpr int kPlacesPaidAtOnce = 64;

}  // namespace

void PayOwedRankingMail(World& world) {
  Database& db = world.db;
  for (int budget = kPlacesPaidAtOnce; budget > 0;) {
    const auto rows = db.Select<int64_t, int, int, int64_t, int64_t, int64_t>(
        "SELECT mode, front, place, kills, account, expiry FROM campaignPayouts ORDER BY mode, front LIMIT 1");
    if (rows.empty()) return;
    Owed owed;
    std::tie(owed.storedMode, owed.front, owed.place, owed.kills, owed.account, owed.expiry) = rows.front();
    const auto mode = static_cast<Battle>(owed.storedMode % 4);
    const int paidPlaces = PaidPlaces(world.tables, mode);
    const int wanted = std::min(budget, paidPlaces - owed.place);
    const auto places = PlacesAfter(db, owed, wanted);
    const MailSubject subject = mode == Battle::Occupy ? MailSubject::OccupyRanking : MailSubject::SuppressRanking;
    for (const auto& [account, kills] : places) {
      if (const RewardEntity* reward = RankingReward(world.tables, mode, owed.front, ++owed.place)) {
        SendMail(world, account, subject, *reward, owed.expiry);
      }
      std::tie(owed.account, owed.kills) = std::tie(account, kills);
    }
    // A front costs its places and one more, so that a request reads a bounded number of fronts.
    budget -= static_cast<int>(places.size()) + 1;
    if (static_cast<int>(places.size()) < wanted || owed.place >= paidPlaces) {
      db.Run("DELETE FROM campaignPayouts WHERE mode = ? AND front = ?", owed.storedMode, owed.front);
    } else {
      db.Run("UPDATE campaignPayouts SET place = ?, kills = ?, account = ? WHERE mode = ? AND front = ?", owed.place,
             owed.kills, owed.account, owed.storedMode, owed.front);
    }
  }
}

bool OwesRankingMail(World& world) { return world.db.Find("SELECT 1 FROM campaignPayouts LIMIT 1").has_value(); }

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
  for (const Battle mode : {Battle::Occupy, Battle::Suppress}) {
    for (int front = 0; front < FrontCount(mode); ++front) {
      world.db.Run("INSERT INTO campaignPayouts VALUES (?, ?, 0, ?, 0, ?)", StoredMode(campaign, mode), front,
                   kAboveAllKills, ExpiryOfMailSentNow(world));
    }
  }
}

}  // namespace Server
