#include "server/rules/Matches.h"

#include <algorithm>

#include "server/rules/Places.h"

namespace Server {
namespace {

constexpr int kRecordsKept = 30;

/// The outcome of a duel is 0 for a win and 1 for a loss; that of a co-operative match is its wave.
void AddRecord(Player& player, MatchMode mode, int outcome, const Contender& other) {
  Database& db = player.world.db;
  db.Run("INSERT INTO matchRecords VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)", player.id, mode, outcome,
         player.rankPoints, DeckText(DeckOf(player, player.team)), other.userId, other.nickName, other.rankPoints,
         DeckText(other.deck));
  db.Run(
      "DELETE FROM matchRecords WHERE id IN "
      "(SELECT id FROM matchRecords WHERE account = ? AND mode = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      player.id, mode, kRecordsKept);
}

/// Keeps the pair's best wave of the season, if both are accounts (still).
void RankPair(World& world, const Contender& first, const Contender& second, int wave) {
  if (world.db.Find("SELECT COUNT(*) FROM accounts WHERE id IN (?, ?)", first.account, second.account) != 2) return;
  world.db.Run(
      "INSERT INTO coopStandings VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
      "ON CONFLICT DO UPDATE SET wave = ?2, points1 = ?4, deck1 = ?5, points2 = ?7, deck2 = ?8 WHERE wave < ?2",
      world.calendar.Season(), wave, first.account, first.rankPoints, DeckText(first.deck), second.account,
      second.rankPoints, DeckText(second.deck));
}

}  // namespace

Contender ContenderOf(const Player& player) {
  return {player.id, player.userId, player.nickName, player.rankPoints, DeckOf(player, player.team)};
}

void RecordDuel(Player& player, const Contender& opponent, bool won, int pointChange) {
  player.rankPoints = std::max(player.rankPoints + pointChange, 0);
  player.bestRankPoints = std::max(player.bestRankPoints, player.rankPoints);
  ++(won ? player.wins : player.losses);
  player.winStreak = won ? player.winStreak + 1 : 0;
  AddRecord(player, MatchMode::Duel, won ? 0 : 1, opponent);
  player.world.db.Run("REPLACE INTO duelStandings VALUES (?, ?, ?, ?)", player.id, player.season, player.rankPoints,
                      DeckText(DeckOf(player, player.team)));
}

void RecordCoop(Player& player, const Contender& partner, int wave) {
  player.bestWave = std::max(player.bestWave, wave);
  AddRecord(player, MatchMode::Coop, wave, partner);
  const Contender own = ContenderOf(player);
  const bool leads = own.account < partner.account;
  RankPair(player.world, leads ? own : partner, leads ? partner : own, wave);
}

void GainSeasonStars(Player& player, int stars) {
  constexpr int kInALevel = Limits::MAX_SEASON_PASS_POINT_IN_LEVEL;
  const int total =
      std::min(player.seasonLevel * kInALevel + player.seasonStars + stars, Limits::MAX_SEASON_PASS_LEVEL * kInALevel);
  player.seasonLevel = total / kInALevel;
  player.seasonStars = total % kInALevel;
}

int DuelRankOf(const Player& player) {
  // Of two with equal points the older account is ahead, as in the list.
  const std::optional<int> points = player.world.db.Find<int>(
      "SELECT points FROM duelStandings WHERE account = ? AND season = ?", player.id, player.season);
  return points ? PlaceOf(player.world.db, Board::Duels, player.season, OrderKey(*points, player.id)) : 0;
}

CoopStanding CoopStandingOf(const Player& player) {
  // Of two pairs with equal waves the one that was ranked first is ahead, as in the list. The player's own pairs are
  // few; the season's order would read them all.
  const auto best = player.world.db.Select<int, int64_t>(
      "SELECT wave, rowid FROM coopStandings INDEXED BY coopStandingsByFirst WHERE account1 = ?2 AND season = ?1 "
      "UNION ALL SELECT wave, rowid FROM coopStandings INDEXED BY coopStandingsBySecond "
      "WHERE account2 = ?2 AND season = ?1 ORDER BY wave DESC, rowid LIMIT 1",
      player.season, player.id);
  if (best.empty()) return {};
  const auto [wave, pair] = best.front();
  return {PlaceOf(player.world.db, Board::CoopPairs, player.season, OrderKey(wave, pair)), wave};
}

}  // namespace Server
