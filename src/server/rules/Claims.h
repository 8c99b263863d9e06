#pragma once

#include <vector>

#include "server/rules/Player.h"

// The record of the rewards that a player can have only once.
namespace Server {

/// The database stores these numbers: new members go at the end.
enum class Claim { DailyMission, Achievement, SeasonFree, SeasonRoyal, LevelFree, LevelRoyal, Milestone };

/// The ids that have been claimed, in rising order.
std::vector<int> ClaimsOf(const Player& player, Claim kind);
bool HasClaimed(const Player& player, Claim kind, int id);
/// Refuses with `ifRepeated` when it has been claimed before.
void RecordClaim(Player& player, Claim kind, int id, Result ifRepeated = Result::Refused);
void ForgetClaims(Player& player, Claim kind);

}  // namespace Server
