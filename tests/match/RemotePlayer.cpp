/*
 * Drives a second copy of the game, the pilot program, as another player. Commands go to it as
 * lines of text and answers come back as JSON, all by way of Ask, which throws if the pilot
 * reports a failure. Taps are found by the name of their handler in the pilot's list of the
 * screen.
 */
#include "match/RemotePlayer.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "engine/base/Settings.h"
#include "platform/files/FolderStorage.h"
#include "support/Accounts.h"

namespace Testing {

using Vask::DataMgr;
using Vask::JsonObject;

RemotePlayer::RemotePlayer(const Guest& guest, std::vector<std::string> options) {
  {
    // The block closes the storage and settings before the pilot starts on the same folder.
    Platform::FolderStorage storage(dir_ / "data");
    const Engine::Settings settings(storage);
    RememberGuest(guest);
  }
  options.insert(options.end(), {"--data-dir", dir_ / "data", "--log-level", "debug"});
  program_.emplace("pilot", options, dir_ / "log");
}

JsonObject RemotePlayer::Ask(const std::string& command) {
  program_->WriteLine(command);
  JsonObject answer(program_->ReadLine());
  if (!answer.Bool("ok")) throw std::runtime_error(command + ": " + answer.String("error"));
  return answer;
}

std::optional<std::string> RemotePlayer::FindControl(std::string_view handler, int arg) {
  for (const JsonObject& node : Ask("tree").Objects("nodes")) {
    // A negative arg accepts any control with this handler.
    if (node.StringOr("tap") != handler || !node.Bool("reachable") || (arg >= 0 && node.Int("arg") != arg)) continue;
    const std::vector<int> rect = node.Ints("rect", 4);
    // Aims at the centre: a rect of 100, 40, 60, 20 gives "tap 130 50".
    return fmt::format("tap {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
  }
  return std::nullopt;
}

bool RemotePlayer::Tap(std::string_view handler, int arg) {
  const auto tap = FindControl(handler, arg);
  if (tap) Ask(*tap);
  return tap.has_value();
}

void RemotePlayer::TapInBattle(const std::string& handler, int arg) {
  // The controls stay where they are, and listing the screen is slow.
  std::string& tap = battleTaps_[{handler, arg}];
  // A control that was not found stays empty here, so the next call looks for it again.
  if (tap.empty()) tap = FindControl(handler, arg).value_or("");
  if (!tap.empty()) Ask(tap);
}

void RemotePlayer::PlayOneMove() {
  constexpr size_t kUnitsBeforeLevels = 6;
  const JsonObject board = Battle().Objects("boards").at(kOwn);
  const size_t units = board.Objects("units").size();
  const std::vector<int> levels = board.Ints("levels");
  const auto lowest = std::min_element(levels.begin(), levels.end());
  if (units >= kUnitsBeforeLevels && *lowest < DataMgr::MAX_UNIT_LEVEL &&
      board.Int("sp") >= DataMgr::GetInGameUnitLevelUpCost(*lowest)) {
    return TapInBattle("PlayGameControl::OnCardDeckSlot", static_cast<int>(lowest - levels.begin()));
  }
  // moves_ grows only with six or more units on the board, so every sixth such move that buys no
  // level merges instead of summoning.
  TapInBattle(units >= kUnitsBeforeLevels && ++moves_ % 6 == 0 ? "BattleUI::OnAutoMixUnitTurret"
                                                               : "BattleUI::OnBuildUnitTurret");
}

std::string RemotePlayer::Board(Side side) {
  const JsonObject board = Battle().Objects("boards").at(side);
  // The set sorts the units, so boards filled in a different order still give the same text.
  std::set<std::string> units;
  for (const JsonObject& unit : board.Objects("units")) {
    units.insert(fmt::format("{}:{}*{}", unit.Int("slot"), unit.Int("deck"), unit.Int("star")));
  }
  return fmt::format("{} at levels {}", fmt::join(units, " "), fmt::join(board.Ints("levels"), ""));
}

}  // namespace Testing
