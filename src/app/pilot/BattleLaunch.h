#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

namespace App {

class Pilot;

/// The battles that can be entered without an opponent.
enum class BattleKind { Practice, CoopPractice, General, History, Occupy, Suppress };

/// From the pilot's word for it: "practice", "coop-practice", "general", "history", "occupy" or "suppress".
std::optional<BattleKind> ParseBattleKind(std::string_view name);

/// A battle cannot be started, and none has been left for it.
class LaunchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Goes straight into a battle with the current deck, by way of its start request when there is a login. `id` is the
/// stage or region, the first unless given. Throws `LaunchError`.
void LaunchBattle(Pilot& pilot, BattleKind kind, std::optional<int> id = {});

// The steps of that, for a test that changes something in between.
/// Loads the tables, and gives a player without a deck the first nation's starter deck.
void PrepareForBattle();
/// Leaves the present scene and writes what the lobby would into the shared state.
void SelectBattle(BattleKind kind, std::optional<int> id = {});
/// Loads the battle scene, which takes a tick. Without a login, its result is answered with success and no rewards.
void EnterBattle(Pilot& pilot);

}  // namespace App
