#include "battle/ReplayControl.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "battle/ui/BattleUI.h"
#include "core/DataMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "match/CmdHandler.h"

namespace Vask {
namespace {

/// "3 IronLotus": the nation, then the name. One key, so that the end of a battle writes the settings once.
constexpr std::string_view kOpponentKey = "ReplayOpponent";

/// Writes the replay's file and the opponent it names at one place, since either without the other would name the
/// wrong opponent. A file that cannot be written keeps the replay before, and so its opponent.
void Keep(const DataMgr& data) {
  if (!data.SaveReplay()) return;
  Settings::Instance().SetString(kOpponentKey,
                                 fmt::format("{} {}", data.pickEnemyNation_g, BattleUI::Instance()->EnemyName()));
}

}  // namespace

void ReplayControl::StartBattle() {
  for (const CmdBase& cmd : DataMgr::Instance().replayInfo_g.replayCmdList_) CmdHandler::Instance()->AddCmd(cmd);
}

void ReplayControl::Record() {
  DataMgr& data = DataMgr::Instance();
  data.replayInfo_g.replayCmdList_ = CmdHandler::Instance()->cmdListForSave_;
  // The kept replay is that of the last battle that was not online, with its opponent.
  if (!data.bPvpMode_g) Keep(data);
}

std::optional<ReplayControl::Opponent> ReplayControl::RecordedOpponent() {
  const std::string stored = Settings::Instance().GetString(kOpponentKey);
  if (stored.empty()) return std::nullopt;
  const std::string_view text = stored;
  const size_t space = std::min(text.find(' '), text.size());
  Opponent opponent{.name = std::string(text.substr(std::min(space + 1, text.size())))};
  const auto [end, error] = std::from_chars(text.data(), text.data() + space, opponent.nation);
  if (opponent.name.empty() || error != std::errc{} || end != text.data() + space || !IsNation(opponent.nation)) {
    Log::Warning("{}: \"{}\" names no opponent, and the replay draws one", kOpponentKey, stored);
    return std::nullopt;
  }
  return opponent;
}

}  // namespace Vask
