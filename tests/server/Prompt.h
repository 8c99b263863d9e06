#pragma once

#include <chrono>

#include "server/Options.h"
#include "server/match/BattleLimits.h"

namespace Testing {

/// What a player may wait for an answer, whatever else reaches the server. A server that kept the player behind an
/// attack would keep it until the attack ends or the player's request or link times out, and a loaded machine with the
/// sanitizers comes nowhere near it.
constexpr std::chrono::seconds kPrompt{5};
static_assert(kPrompt < Server::HttpLimits::kRequestDeadline && kPrompt < Server::BattleLimits{}.patience);

}  // namespace Testing
