#pragma once

#include <optional>
#include <string>

#include "server/rules/Matches.h"

// A player's part in a match, from the search until the result is paid. A player has one seat, so a new search gives
// up the last. Nobody changes another's seat but to judge a duel that the two of them met in.
namespace Server {

struct Seat {
  /// The database stores these numbers: new members go at the end. A host waits until it meets the guest who came,
  /// and a guest is paired from its search on.
  enum class Stage { Waiting, Paired, Met, Playing };
  /// What the other player's result has made of a duel for this one. It is stored too.
  enum class Verdict { Open, Lost, Won };

  MatchMode mode{};
  Stage stage{};
  Verdict verdict{};
  Contender other;
};

void TakeSeat(Player& player, const std::string& matchId, MatchMode mode);
/// Refuses unless the player has a seat in that match.
Seat SeatOf(const Player& player, const std::string& matchId);
void Face(Player& player, const Contender& other, Seat::Stage stage);
/// Refuses unless the player has met a partner and not yet begun to play.
void BeginCoopMatch(Player& player);
/// Decides the duel for the opponent, if that one still sits in the match and faces the player.
void JudgeOpponent(Player& player, const std::string& matchId, const Contender& opponent, Seat::Verdict verdict);
void LeaveSeat(Player& player);

}  // namespace Server
