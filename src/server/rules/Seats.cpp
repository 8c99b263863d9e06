/*
 * Keeps the players' seats as database rows, found by account and by the hash of the match id.
 * TakeSeat writes a fresh row, Face fills in the other player and the stage, and LeaveSeat deletes
 * it. SeatOf reads the row back, while BeginCoopMatch and JudgeOpponent put their conditions into
 * the update itself.
 */
#include "server/rules/Seats.h"

#include "server/base/Secrets.h"

namespace Server {

void TakeSeat(Player& player, const std::string& matchId, MatchMode mode) {
  // The values go in by position, so they must keep to the table's column order. The other player
  // starts out as zeros, empty names and an empty deck.
  player.world.db.Run("REPLACE INTO seats VALUES (?, ?, ?, ?, 0, 0, '', '', 0, ?)", player.id, HashOf(matchId), mode,
                      Seat::Stage::Waiting, DeckText({}));
}

Seat SeatOf(const Player& player, const std::string& matchId) {
  const auto rows = player.world.db.Execute(
      "SELECT mode, stage, verdict, otherAccount, otherUserId, otherName, otherPoints, otherDeck FROM seats "
      "WHERE account = ? AND matchHash = ?",
      {player.id, HashOf(matchId)});
  Require(!rows.empty(), "the player is not in that match");
  Seat seat;
  Contender& other = seat.other;
  std::string deck;
  // The targets must follow the order of the SELECT list. The deck arrives as text and is parsed
  // afterwards.
  Database::Unpack(rows.front(), seat.mode, seat.stage, seat.verdict, other.account, other.userId, other.nickName,
                   other.rankPoints, deck);
  other.deck = ReadDeck(deck);
  return seat;
}

void Face(Player& player, const Contender& other, Seat::Stage stage) {
  player.world.db.Run(
      "UPDATE seats SET stage = ?, otherAccount = ?, otherUserId = ?, otherName = ?, otherPoints = ?, otherDeck = ? "
      "WHERE account = ?",
      stage, other.account, other.userId, other.nickName, other.rankPoints, DeckText(other.deck), player.id);
}

void BeginCoopMatch(Player& player) {
  // Testing and changing the stage in one statement makes this work once: a second call finds the
  // stage at Playing, changes 0 rows and is refused.
  const int begun = player.world.db.Run("UPDATE seats SET stage = ? WHERE account = ? AND mode = ? AND stage = ?",
                                        Seat::Stage::Playing, player.id, MatchMode::Coop, Seat::Stage::Met);
  Require(begun == 1, "no co-operative match is about to start");
}

void JudgeOpponent(Player& player, const std::string& matchId, const Contender& opponent, Seat::Verdict verdict) {
  // The row changed is the opponent's, and it must name this player as the other one. If it has
  // moved on, no row matches and nothing happens.
  player.world.db.Run("UPDATE seats SET verdict = ? WHERE matchHash = ? AND account = ? AND otherAccount = ?", verdict,
                      HashOf(matchId), opponent.account, player.id);
}

void LeaveSeat(Player& player) { player.world.db.Run("DELETE FROM seats WHERE account = ?", player.id); }

}  // namespace Server
