#pragma once

#include <string>

namespace Vask {

/// The four looks of the battle screen.
enum class BattleKind { Duel, CoopWaves, Stage, Nation };

/// By the mode flags of the shared state.
BattleKind CurrentBattleKind();

/// A match from the queue, with a person or the computer in a person's place; unlike practice, it earns rewards.
bool IsMatchedBattle();

/// The region and the mode of a nation battle.
std::string NationBattleTitle();

bool HasNextHistoryStage();

}  // namespace Vask
