#include "battle/ReplayControl.h"

#include <charconv>

#include <fmt/format.h>

#include "battle/ui/BattleUI.h"
#include "core/DataMgr.h"
#include "engine/base/Settings.h"
#include "match/CmdHandler.h"

namespace Vask {
namespace {

/// "3 IronLotus": the nation, then the name. One key, so that the end of a battle writes the settings once.
constexpr std::string_view kOpponentKey = "ReplayOpponent";

}  // namespace

void ReplayControl::StartBattle() {
  for (const CmdBase& cmd : DataMgr::Instance().replayInfo_g.replayCmdList_) CmdHandler::Instance()->AddCmd(cmd);
}

void ReplayControl::Record() {
  DataMgr& data = DataMgr::Instance();
  data.replayInfo_g.replayCmdList_ = CmdHandler::Instance()->cmdListForSave_;
  if (data.bPvpMode_g) return;
  data.SaveReplay();
  Settings::Instance().SetString(kOpponentKey,
                                 fmt::format("{} {}", data.pickEnemyNation_g, BattleUI::Instance()->EnemyName()));
}

std::optional<ReplayControl::Opponent> ReplayControl::RecordedOpponent() {
  const std::string stored = Settings::Instance().GetString(kOpponentKey);
  const size_t space = stored.find(' ');
  if (space == std::string::npos || space + 1 == stored.size()) return std::nullopt;
  Opponent opponent{.name = stored.substr(space + 1)};
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + space, opponent.nation);
  if (error != std::errc{} || end != stored.data() + space || !IsNation(opponent.nation)) return std::nullopt;
  return opponent;
}

}  // namespace Vask
