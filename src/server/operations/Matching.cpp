// From the search for an opponent to the start of a match.
#include <algorithm>

#include "core/tables/GameConstants.h"
#include "server/operations/Routes.h"
#include "server/operations/Views.h"
#include "server/rules/Seats.h"

namespace Server {
namespace {

constexpr const char* kNobody = "0";
/// The computer players' names in the text table, which gives them in the player's language.
constexpr int kFirstComputerName = Vask::GameConstants::TEXT_BOT_NAME_1;
constexpr int kComputerNames = Vask::GameConstants::BOT_NAME_CNT;
/// The computer's rank points lie this near the player's.
constexpr int kComputerPointSpread = 40;

using Team = std::array<Card, Limits::MAX_CARD_DECK_SLOT>;

int CoopEntryPrice(const Player& player) { return (player.coopPurchases + 1) * Limits::DefalutChargeCoopStaminaCost; }

Team TeamOf(const Player& player, const Deck& deck) {
  Team team;
  std::transform(deck.begin(), deck.end(), team.begin(), [&](int id) { return FindCard(player, id).value(); });
  return team;
}

/// Other generals of the grades and classes that the player fields, so that the match is a fair one.
Team ComputerTeam(const Player& player) {
  World& world = player.world;
  Team team = TeamOf(player, DeckOf(player, player.team));
  for (Card& card : team) {
    std::vector<int> pool = GeneralsOfGrade(world.tables, Known(world.tables.GetGeneral(card.general)).rank);
    for (const Card& taken : team) std::erase(pool, taken.general);
    if (!pool.empty()) card.general = world.dice.Pick(std::move(pool), 1).front();
  }
  return team;
}

Reply OpponentView(const Contender& opponent, const Team& team, int nation, int criticalDamage) {
  const auto describe = [](const Card& card) -> Reply {
    return {{"id", card.general}, {"class", card.classLevel}, {"awakenLevel", card.awakenLevel}};
  };
  return {{"nickName", opponent.nickName},
          {"pvpRankPoint", opponent.rankPoints},
          {"nation", nation},
          {"criticalDamage", criticalDamage},
          {"teamDeck", ListOf(team, describe)}};
}

Reply Search(Player& player, const Form& form) {
  const MatchMode mode = form.Choice("mode", MatchMode::Duel, MatchMode::Coop);
  player.criticalDamage = form.Int("criticalDamage");
  Require(mode == MatchMode::Duel || player.coopStamina > 0 || player.Balance(Currency::Gold) >= CoopEntryPrice(player),
          "the player cannot pay the entry", Result::TooPoor);

  World& world = player.world;
  const Matchmaker::Match match = world.matchmaker.Enter(player.userId, mode, world.calendar.now.Seconds());
  TakeSeat(player, match.id, mode);
  if (match.guest.empty()) return {{"matchID", match.id}, {"matchUserID", kNobody}};

  std::optional<Player> host = Player::WithUserId(world, match.host);
  Require(host.has_value(), "the host's account is gone");
  Face(player, ContenderOf(*host), Seat::Stage::Paired);
  Face(*host, ContenderOf(player), Seat::Stage::Paired);
  return {{"matchID", match.id}, {"matchUserID", match.host}};
}

Reply MeetPlayer(Player& player, const Form& form) {
  const Seat seat = SeatOf(player, form.Text("matchID"));
  Require(seat.stage == Seat::Stage::Paired && seat.other.userId == form.Text("matchUserID"), "they are not paired");
  const std::optional<Player> other = Player::WithUserId(player.world, seat.other.userId);
  Require(other.has_value(), "the other account is gone", Result::NoSuchPlayer);

  Face(player, seat.other, Seat::Stage::Met);
  return OpponentView(seat.other, TeamOf(*other, seat.other.deck), other->nation, other->criticalDamage) +
         Reply{{"accountLevel", other->level}};
}

/// The game no longer listens for a person, so one who has come at the last moment is turned away.
Reply MeetComputer(Player& player, const Form& form) {
  const std::string& matchId = form.Text("matchID");
  Require(SeatOf(player, matchId).stage < Seat::Stage::Met, "the opponent has been met");
  player.world.matchmaker.Close(matchId);
  ClearOtherSeats(player, matchId);

  Dice& dice = player.world.dice;
  const Team team = ComputerTeam(player);
  const int name = kFirstComputerName + dice.Below(kComputerNames);
  Contender computer{.userId = kNobody, .nickName = player.world.tables.GetText(name, player.language)};
  computer.rankPoints = std::max(player.rankPoints + dice.Below(2 * kComputerPointSpread) - kComputerPointSpread, 0);
  std::transform(team.begin(), team.end(), computer.deck.begin(), [](const Card& card) { return card.general; });
  Face(player, computer, Seat::Stage::Met);
  return OpponentView(computer, team, dice.Below(Vask::NationType::MAX), player.criticalDamage);
}

Reply StartCoop(Player& player, const Form&) {
  BeginCoopMatch(player);
  if (player.coopStamina > 0) {
    --player.coopStamina;
  } else {
    player.Pay(Currency::Gold, CoopEntryPrice(player));
    ++player.coopPurchases;
  }
  return StaminaView(player) + WalletView(player) + Reply{{"cashCoOpStaminaCount", player.coopPurchases}};
}

}  // namespace

void AddMatchingRoutes(Routes& routes) {
  routes.Add(&Api::matchGameStartApi, Search);
  routes.Add(&Api::matchUserInfoApi, MeetPlayer);
  routes.Add(&Api::matchAIUserInfoApi, MeetComputer);
  routes.Add(&Api::coopGameStartApi, StartCoop);
}

}  // namespace Server
