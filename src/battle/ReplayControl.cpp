#include "battle/ReplayControl.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "battle/ui/BattleUI.h"
#include "board/Board.h"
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

Deck IdsOf(const Board& board) {
  Deck ids{};
  for (size_t slot = 0; slot < ids.size(); ++slot) {
    const GeneralEntity* general = board.myGeneralDeck[slot].generalInfo;
    ids[slot] = general != nullptr ? general->id : 0;
  }
  return ids;
}

}  // namespace

std::optional<int> ReplayControl::KeptSeed() {
  const DataMgr& data = DataMgr::Instance();
  if (!data.bReplayMode_g || data.replayInfo_g.randomSeed_ == 0) return std::nullopt;
  return data.replayInfo_g.randomSeed_;
}

const Deck* ReplayControl::KeptDeck(bool second) {
  const DataMgr& data = DataMgr::Instance();
  const Deck& kept = second ? data.replayInfo_g.enemyCardDeckSettings : data.replayInfo_g.myCardDeckSettings;
  if (!data.bReplayMode_g || kept == Deck{}) return nullptr;
  return &kept;
}

void ReplayControl::StartBattle() {
  CmdHandler::Instance()->QueueInTime(DataMgr::Instance().replayInfo_g.replayCmdList_);
}

void ReplayControl::Record() {
  DataMgr& data = DataMgr::Instance();
  ReplayInfo& record = data.replayInfo_g;
  record.replayCmdList_ = CmdHandler::Instance()->cmdListForSave_;
  record.randomSeed_ = data.bRoomMaster_g ? data.myRandomSeed_g : data.enemyRandomSeed_g;
  record.myCardDeckSettings = IdsOf(Board::Of(false));
  record.enemyCardDeckSettings = IdsOf(Board::Of(true));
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
