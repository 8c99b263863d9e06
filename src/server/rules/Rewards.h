#pragma once

#include <vector>

#include "server/rules/Cards.h"

// Drawing boxes and handing out rewards.
namespace Server {

/// Cards that a player has been given.
using Haul = std::vector<Stack>;

/// The generals of a grade that can be won.
std::vector<int> GeneralsOfGrade(const Vask::GameTables& tables, int grade);

/// Draws the cards of one box by the drop-rate table, without giving them.
Haul DrawCards(World& world, int boxId);
/// Gives the box's gold and silver, and these cards.
void GiveBox(Player& player, int boxId, const Haul& cards);

/// Gives a reward of any type, and adds the cards that it brought to `haul`.
void Grant(Player& player, const RewardEntity& reward, Haul& haul);

}  // namespace Server
