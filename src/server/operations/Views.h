#pragma once

#include "server/http/Reply.h"
#include "server/rules/Rewards.h"

// The groups of keys that several replies carry. No two of them share a key.
namespace Server {

/// Gold, silver, tickets, the seven tokens and the season's spending.
Reply WalletView(const Player& player);
/// The stamina of every mode, and today's charges.
Reply StaminaView(const Player& player);
/// The account level and its experience.
Reply LevelView(const Player& player);
/// The season, the pass and the time left in the season and the day.
Reply SeasonView(const Player& player);
/// The cards that were won, as "generals".
Reply HaulView(const Player& player, const Haul& haul);

}  // namespace Server
