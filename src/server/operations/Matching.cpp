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
  const Matchmaker::Match match = world.matchmaker.Enter(player.userId, mode);
  TakeSeat(player, match.id, mode);
  if (match.guest.empty()) return {{"matchID", match.id}, {"matchUserID", kNobody}};

  std::optional<Player> host = Player::WithUserId(world, match.host);
  Require(host.has_value(), "the host's account is gone");
  // The host learns who its guest is only when one comes into the room, and its seat says so when it meets that one.
  Face(player, ContenderOf(*host), Seat::Stage::Paired);
  return {{"matchID", match.id}, {"matchUserID", match.host}};
}

/// A host meets the guest who came into the room, a guest its host, and each only while the other's seat is still in
/// that match and has met nobody else: a host who has gone to the computer, or has met another, is not met.
Reply MeetPlayer(Player& player, const Form& form) {
  const std::string& matchId = form.Text("matchID");
  const std::string& otherId = form.Text("matchUserID");
  const Seat seat = SeatOf(player, matchId);
  const auto role = player.world.matchmaker.RoleOf(matchId, player.userId);
  Require(role.has_value(), "the match is closed");
  const bool isHost = *role == Matchmaker::Role::Host;
  Require(
      seat.stage == (isHost ? Seat::Stage::Waiting : Seat::Stage::Paired) && (isHost || seat.other.userId == otherId),
      "they are not paired");
  const std::optional<Player> other = Player::WithUserId(player.world, otherId);
  Require(other.has_value(), "the other account is gone", Result::NoSuchPlayer);
  const Seat theirs = SeatOf(*other, matchId);
  const bool facesPlayer = theirs.stage >= Seat::Stage::Paired && theirs.other.account == player.id;
  Require(isHost ? facesPlayer && player.world.matchmaker.RoleOf(matchId, otherId) == Matchmaker::Role::Guest
                 : facesPlayer || theirs.stage == Seat::Stage::Waiting,
          "the other has gone elsewhere");

  const Contender met = isHost ? ContenderOf(*other) : seat.other;
  Face(player, met, Seat::Stage::Met);
  return OpponentView(met, TeamOf(*other, met.deck), other->nation, other->criticalDamage) +
         Reply{{"accountLevel", other->level}};
}

/// The game no longer listens for a person. A host's offer closes, so that one who comes at the last moment is turned
/// away; whoever else sits in the match keeps that seat, and what it has won.
Reply MeetComputer(Player& player, const Form& form) {
  const std::string& matchId = form.Text("matchID");
  Require(SeatOf(player, matchId).stage < Seat::Stage::Met, "the opponent has been met");
  player.world.matchmaker.Withdraw(matchId, player.userId);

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
