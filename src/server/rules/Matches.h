#pragma once

#include <string>

#include "server/rules/Cards.h"

// What finished matches leave behind: records, standings and the season pass's stars.
namespace Server {

/// One side of a match, as the records show it.
struct Contender {
  int64_t account = 0;  ///< 0 for the computer, which no ranking lists
  std::string userId;
  std::string nickName;
  int rankPoints = 0;
  Deck deck{};
};

/// The player with the team in use.
Contender ContenderOf(const Player& player);

/// Moves the player's rank points by `pointChange`, not below 0, and counts the duel in the tallies, the streak, the
/// records and the season's ranking. Each side is recorded by a call of its own.
void RecordDuel(Player& player, const Contender& opponent, bool won, int pointChange);
void RecordCoop(Player& player, const Contender& partner, int wave);
void GainSeasonStars(Player& player, int stars);

/// The player's place in this season's ranking; 0 before the season's first duel.
int DuelRankOf(const Player& player);

struct CoopStanding {
  int place = 0;
  int wave = 0;
};
/// The place and wave of the player's best pair this season; zeros without one.
CoopStanding CoopStandingOf(const Player& player);

}  // namespace Server
