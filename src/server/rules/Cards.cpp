/*
 * Keeps a player's cards and team decks in the `cards` and `decks` tables, one row for each
 * general and one for each team. Reads and writes go straight to the database, so a stored card or
 * deck is seen by the next query without `Save`. Silver from spare copies is the exception: it
 * goes into the player's wallet in memory and needs a later `Save`.
 */
#include "server/rules/Cards.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/tables/TextLists.h"

namespace Server {
namespace {

constexpr std::array<int, Vask::NationType::MAX> kStarterLeaders{249, 51, 34, 163, 251};
// By the general's grade: five spare copies at grade 1 bring 5 * 400 = 2000 silver.
constexpr std::array<int, Vask::CardGrade::MAX> kSilverForASpareCopy{40, 400, 4000, 40000};

// `filter` becomes part of the SQL text, so values belong in `args`, which are bound to its
// placeholders.
template <class... Args>
std::vector<Card> SelectCards(Database& db, const std::string& filter, const Args&... args) {
  std::vector<Card> cards;
  for (const auto& [general, classLevel, copies, awakenLevel] :
       db.Select<int, int, int, int>("SELECT general, classLevel, copies, awakenLevel FROM cards " + filter, args...)) {
    cards.push_back({general, classLevel, copies, awakenLevel});
  }
  return cards;
}

}  // namespace

std::vector<Card> CardsOf(const Player& player) {
  return SelectCards(player.world.db, "WHERE account = ? ORDER BY rowid", player.id);
}

std::optional<Card> FindCard(const Player& player, int general) {
  const auto cards = SelectCards(player.world.db, "WHERE account = ? AND general = ?", player.id, general);
  return cards.empty() ? std::nullopt : std::optional(cards.front());
}

// The upsert keeps an existing row and its rowid, by which `CardsOf` sorts. A REPLACE would insert
// the row anew and move the card to the end of the list.
void StoreCard(Player& player, const Card& card) {
  player.world.db.Run(
      "INSERT INTO cards VALUES (?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT DO UPDATE SET classLevel = ?3, copies = ?4, awakenLevel = ?5",
      player.id, card.general, card.classLevel, card.copies, card.awakenLevel);
}

void AddCopies(Player& player, const Stack& stack) {
  const int grade = Known(player.world.tables.GetGeneral(stack.general)).rank;
  Card card = FindCard(player, stack.general)
                  .value_or(Card{stack.general, Vask::GameTables::GetGeneralDefaultClassLevel(grade)});
  if (card.classLevel >= Limits::MAX_CLASS_LEVEL) {
    // The product is taken in 64 bits: 100000 copies at 40000 would overflow an int.
    player.Earn(Currency::Silver, int64_t{stack.copies} * kSilverForASpareCopy.at(grade));
    return;
  }
  // Tops out at the largest int without overflowing: with 2147483640 held and 10 won, only 7 are
  // added.
  card.copies += std::min(stack.copies, std::numeric_limits<int>::max() - card.copies);
  StoreCard(player, card);
}

// Throws for a team without a row; `GiveStarterDeck` writes one for every team.
Deck DeckOf(const Player& player, int team) {
  Database& db = player.world.db;
  return ReadDeck(
      db.Find<std::string>("SELECT deck FROM decks WHERE account = ? AND team = ?", player.id, team).value());
}

Deck ReadDeck(std::string_view text) {
  const auto ids = Vask::SplitList(text);
  Deck deck{};
  for (size_t slot = 0; slot < deck.size(); ++slot) deck[slot] = Vask::ParseNumber<int>(ids.at(slot)).value();
  return deck;
}

void StoreDeck(Player& player, int team, const Deck& deck) {
  player.world.db.Run("REPLACE INTO decks VALUES (?, ?, ?)", player.id, team, DeckText(deck));
}

std::string DeckText(const Deck& deck) { return fmt::format("{}", fmt::join(deck, ",")); }

void GiveStarterDeck(Player& player) {
  const Deck deck{kStarterLeaders.at(player.nation), 30, 168, 115, 156};
  // A stack of 0 copies still stores the card, with nothing held toward its next class.
  for (const int general : deck) AddCopies(player, {general, 0});
  for (int team = 0; team < Limits::MAX_CARD_DECK_TEAM; ++team) StoreDeck(player, team, deck);
}

}  // namespace Server
