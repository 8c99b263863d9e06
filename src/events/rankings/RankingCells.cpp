/*
 * Fills the reused rows of both rankings. Each ScrollCellIndex finds its entry by index in the
 * lists of RankingUI, reached through the lobby, and writes the texts, team lines and plating. The
 * lists must therefore be stored before the rows are refilled; an index past their end throws.
 */
#include "events/rankings/RankingCells.h"

#include "core/util/TextFormat.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/rankings/RankingUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/SubMenuUI.h"

namespace Vask {
namespace {

const RankingUI& Screen() { return *LobbyUI::Instance()->subMenuUI_->rankingUI_; }

}  // namespace

void PvpRankListItemSlotControl::Bind(Binder& layout) {
  MatchListCell::Bind(layout);
  layout.Field("rankingText_", rankingText_);
  layout.Field("rankPointText_", rankPointText_);
}

void PvpRankListItemSlotControl::ScrollCellIndex(int index) {
  const RankingData& player = Screen().pvpRankingList_.at(index);
  // The place shown is the server's, while the metal goes by row: two players who both rank 1
  // would be plated gold and silver.
  rankingText_->SetText(std::to_string(player.rank_));
  rankPointText_->SetText(FormatAmount(player.score_));
  teams_.at(0)->Show(player.nickName_, player.teamDecks_);
  Plate(MetalOfRow(index));
}

void CoopRankListItemSlotControl::Bind(Binder& layout) {
  MatchListCell::Bind(layout);
  layout.Field("rankingText_", rankingText_);
  layout.Field("waveText_", waveText_);
}

void CoopRankListItemSlotControl::ScrollCellIndex(int index) {
  const RankingCoopData& pair = Screen().coopRankingList_.at(index);
  rankingText_->SetText(std::to_string(index + 1));
  waveText_->SetText(std::to_string(pair.wave_));
  teams_.at(0)->Show(pair.nickName1_, pair.teamDecks1_);
  teams_.at(1)->Show(pair.nickName2_, pair.teamDecks2_);
  Plate(MetalOfRow(index));
}

}  // namespace Vask
