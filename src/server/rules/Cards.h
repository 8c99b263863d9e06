#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "server/rules/Player.h"

// A player's cards and decks.
namespace Server {

struct Card {
  int general = 0;
  int classLevel = 1;
  int copies = 0;  ///< held toward the next class
  int awakenLevel = 0;
};

/// Some copies of one general.
struct Stack {
  int general = 0;
  int copies = 0;
};

/// In the order in which they were won.
std::vector<Card> CardsOf(const Player& player);
std::optional<Card> FindCard(const Player& player, int general);
void StoreCard(Player& player, const Card& card);
/// A new general starts at its grade's class. Copies of one at the top class turn into silver.
void AddCopies(Player& player, const Stack& stack);

/// General ids by slot.
using Deck = std::array<int, Limits::MAX_CARD_DECK_SLOT>;

Deck DeckOf(const Player& player, int team);
void StoreDeck(Player& player, int team, const Deck& deck);
/// As it travels and is stored: the ids between commas.
std::string DeckText(const Deck& deck);
/// Of a text that `DeckText` wrote.
Deck ReadDeck(std::string_view text);

/// Gives the five cards of the player's nation, and fills every team with them.
void GiveStarterDeck(Player& player);

}  // namespace Server
