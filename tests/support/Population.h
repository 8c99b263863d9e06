#pragma once

#include <vector>

#include "server/GameServer.h"
#include "support/Accounts.h"

// A crowd of accounts that have played every ranked mode, for the rankings to sort.
namespace Testing {

struct PopulationPlan {
  int accounts = 1'000;
  /// Each account's kills, points and waves are drawn from so few values that many tie.
  int spread = 20;
  unsigned seed = 1;
  /// Their names are this and a number, so that two crowds can share a server.
  std::string namePrefix = "Crowd";
};

/// Adds the accounts in one transaction, through the rules that a finished battle or match calls: kills on two fronts
/// of each nation mode, a duel in this season, and a co-operative match with the account made before.
std::vector<Guest> SeedPopulation(Server::GameServer& server, const PopulationPlan& plan);

}  // namespace Testing
