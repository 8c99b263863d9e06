/*
 * Turns reward rows and card boxes into currency, experience, stamina and cards. Grant sorts a
 * reward by its type and passes a box on to DrawCards and GiveBox. Drawing uses the world's dice
 * but leaves the player alone; the cards travel as a Haul until GiveCards adds them. That split
 * lets the same Haul be both given and reported.
 */
#include "server/rules/Rewards.h"

#include <algorithm>

namespace Server {
using Vask::RewardType;
namespace {

/// How far the type lies into the run from `first` to `last`, if it is one of them.
std::optional<int> PlaceIn(RewardType type, RewardType first, RewardType last) {
  // Compares the numeric values of the types, so the members of a run must stay adjacent and in
  // order in the enum.
  if (type < first || type > last) return std::nullopt;
  return static_cast<int>(type) - static_cast<int>(first);
}

std::optional<Currency> CurrencyOf(RewardType type) {
  // The offset in the run picks the nation's token: the first type of the run gives 0.
  if (const auto nation = PlaceIn(type, RewardType::WeNationToken, RewardType::GunNationToken)) {
    return NationTokens(*nation);
  }
  switch (type) {
    case RewardType::Gold: return Currency::Gold;
    case RewardType::Silver: return Currency::Silver;
    case RewardType::CardTicket: return Currency::Tickets;
    case RewardType::SuppressToken: return Currency::Certificates;
    case RewardType::PopularToken: return Currency::Essence;
    default: return std::nullopt;
  }
}

/// Shares the copies evenly among that many different generals of the grade.
void DrawStacks(World& world, int grade, int copies, int generals, Haul& haul) {
  // No more generals than copies are picked, so that no stack ends up with 0 copies.
  const std::vector<int> picked = world.dice.Pick(GeneralsOfGrade(world.tables, grade), std::min(generals, copies));
  // Counts what was really picked, which can be fewer than asked for. With none the loop does not
  // run, and nothing is divided by zero.
  const int stacks = static_cast<int>(picked.size());
  // The first stacks take the remainder: 11 copies among 3 generals make 4, 4 and 3.
  for (int i = 0; i < stacks; ++i) haul.push_back({picked[i], copies / stacks + (i < copies % stacks ? 1 : 0)});
}

void GiveCards(Player& player, const Haul& cards) {
  for (const Stack& stack : cards) AddCopies(player, stack);
}

/// The cards of a reward that is no box.
Haul CardsIn(World& world, const RewardEntity& reward) {
  Haul cards;
  // Here the value is the general's id and the extra value the number of copies, where 0 still
  // means one.
  if (reward.rewardType == RewardType::Card) cards.push_back({reward.rewardValue, std::max(reward.rewardValueEx, 1)});
  // Here the value is the number of copies, all of one general. The type's offset is the grade, so
  // normalRandomCard draws from grade 0.
  if (const auto grade = PlaceIn(reward.rewardType, RewardType::normalRandomCard, RewardType::legendRandomCard)) {
    DrawStacks(world, *grade, reward.rewardValue, 1, cards);
  }
  return cards;
}

}  // namespace

std::vector<int> GeneralsOfGrade(const Vask::GameTables& tables, int grade) {
  std::vector<int> ids;
  for (const GeneralEntity& general : tables.g_generalExcel) {
    if (general.rank == grade && general.allUser == 1 && general.useUser == 1) ids.push_back(general.id);
  }
  return ids;
}

Haul DrawCards(World& world, int boxId) {
  Haul haul;
  int grade = 0;
  // A line carries no grade of its own: its position in the list is the grade. The counter
  // therefore also moves on when the chance fails.
  for (const Vask::GachaDropRateInfo& line : Known(world.tables.GetGachaDropBoxInfo(boxId)).gachaRateList) {
    if (world.dice.Chance(line.dropRate)) DrawStacks(world, grade, line.cnt, std::max(line.typeCnt, 1), haul);
    ++grade;
  }
  return haul;
}

void GiveBox(Player& player, int boxId, const Haul& cards) {
  const CardTicketBoxEntity& box = Known(player.world.tables.GetCardTicketBoxInfoById(boxId));
  player.Earn(Currency::Gold, box.gold);
  // The silver grows with the tier, starting at one share for tier 0: 100 with 20 added makes 160
  // at tier 2. Widening to 64 bits comes before the product, so that it cannot overflow an int.
  player.Earn(Currency::Silver, box.silver + int64_t{box.addSilver} * (player.Tier() + 1));
  GiveCards(player, cards);
}

void Grant(Player& player, const RewardEntity& reward, Haul& haul) {
  // Appends, so a caller can collect the cards of several rewards in one haul.
  const auto keep = [&haul](const Haul& cards) { haul.insert(haul.end(), cards.begin(), cards.end()); };
  if (const auto currency = CurrencyOf(reward.rewardType)) {
    player.Earn(*currency, reward.rewardValue);
  } else if (reward.rewardType == RewardType::Exp) {
    player.GainExp(reward.rewardValue);
  } else if (reward.rewardType == RewardType::GameModeTicket) {
    player.stamina += std::clamp(reward.rewardValue, 0, Limits::MAX_STAMINA - player.stamina);
  } else if (reward.rewardType == RewardType::GotchaCardBox) {
    // The value is the box id and the extra value the number of boxes, at least one. Each box is
    // drawn anew.
    for (int box = 0; box < std::max(reward.rewardValueEx, 1); ++box) {
      const Haul cards = DrawCards(player.world, reward.rewardValue);
      GiveBox(player, reward.rewardValue, cards);
      keep(cards);
    }
  } else {
    // A type that matches nothing gives an empty haul here, so such a reward passes without
    // effect.
    const Haul cards = CardsIn(player.world, reward);
    GiveCards(player, cards);
    keep(cards);
  }
}

}  // namespace Server
