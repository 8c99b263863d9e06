/*
 * Fills the reused rows of the battle records from the lists of BattleRecodeUI, reached through
 * the lobby. RecodeListCell holds the points text and the report button for both kinds of row.
 * ScrollCellIndex keeps the row's index, which a later tap on the report button passes on.
 */
#include "events/rankings/RecodeCells.h"

#include "core/SoundControl.h"
#include "core/TextIds.h"
#include "core/util/TextFormat.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/rankings/BattleRecodeUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/SubMenuUI.h"

namespace Vask {
namespace {

BattleRecodeUI& Screen() { return *LobbyUI::Instance()->subMenuUI_->battleRecodeUI_; }

}  // namespace

void RecodeListCell::Bind(Binder& layout) {
  // Each Bind adds to that of its base. Without this call teams_ would stay empty, and the at
  // calls on it would throw.
  MatchListCell::Bind(layout);
  layout.Field("rankPointText_", rankPointText_);
  layout.Tap("OnReportButton", &RecodeListCell::OnReportButton);
}

void RecodeListCell::OnReportButton() {
  PlaySound(Sounds::kButton);
  Screen().OnReport(slotIndex_);
}

void PvpRecodeListSlotControl::Bind(Binder& layout) {
  RecodeListCell::Bind(layout);
  layout.Field("winLoseText_", winLoseText_);
}

void PvpRecodeListSlotControl::ScrollCellIndex(int index) {
  slotIndex_ = index;
  const PvpRecodeData& duel = Screen().pvpRecodeList_.at(index);
  // Any result but 0 counts as a loss. Gold and silver stand for the outcome here, not for a
  // place.
  const bool won = duel.result_ == PvpRecodeData::kWon;
  winLoseText_->SetTextId(won ? TextIds::TEXT_RECODE_WIN : TextIds::TEXT_RECODE_LOSE);
  rankPointText_->SetText(FormatAmount(duel.pvpPoint_));
  teams_.at(0)->Show(duel.nickName_, duel.teamDecks_);
  Plate(won ? Metal::Gold : Metal::Silver);
}

void CoopRecodeListSlotControl::Bind(Binder& layout) {
  RecodeListCell::Bind(layout);
  layout.Field("waveText_", waveText_);
}

void CoopRecodeListSlotControl::ScrollCellIndex(int index) {
  slotIndex_ = index;
  const CoopRecodeData& match = Screen().coopRecodeList_.at(index);
  // The points are those of the first player; the record holds none for the second.
  rankPointText_->SetText(FormatAmount(match.pvpPoint1_));
  waveText_->SetText(std::to_string(match.wavCnt_));
  teams_.at(0)->Show(match.nickName1_, match.teamDecks1_);
  teams_.at(1)->Show(match.nickName2_, match.teamDecks2_);
  Plate(Metal::Iron);
}

}  // namespace Vask
