/*
 * Shows the general stages in tabs and starts the one the player taps. ShowUI turns the selected
 * general into a tab and a scroll position, and SetScrollList then fills the list from these two.
 * The list calls FillCell for its cells, which look up their stage from the current tab, so the
 * tab has to be set before a refill. A tap on a cell comes back through OnStageSelected.
 */
#include "lobby/general/StageGeneralUI.h"

#include <utility>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/TipMsgUI.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"
#include "lobby/general/StageGeneralSlotItemControl.h"

namespace Vask {
namespace {

struct IdRange {
  int first;
  int last;
};

// Both ends belong to the range, and the ranges follow each other without gaps or overlaps, so an
// id from 1 to 252 falls into exactly one tab.
constexpr std::array<IdRange, StageGeneralUI::kTabCount> kTabs{{{1, 44}, {45, 145}, {146, 210}, {211, 252}}};

}  // namespace

void StageGeneralUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("yearText_", yearText_);
  layout.Field("orderTabImgs_", orderTabImgs_);
  layout.Field("scrollList_", scrollList_);
  layout.Tap("OnOrderTabButton", &StageGeneralUI::OnOrderTabButton);
  layout.Tap("OnMapButton", &StageGeneralUI::OnMapButton);
  // The year arrows share the handler of the map button, which just shows a message.
  layout.Tap("OnYearDownButton", &StageGeneralUI::OnMapButton);
  layout.Tap("OnYearUpButton", &StageGeneralUI::OnMapButton);
}

void StageGeneralUI::ShowUI(int selectedGeneralId) {
  SetOpen(true);
  selectedGeneralId_ = selectedGeneralId;
  yearText_->SetText(std::to_string(DataMgr::Start_Year) + LocalText(DataMgr::TEXT_YEAR_HISTORY));
  GoToSelectedGeneral();
  SetScrollList();
}

void StageGeneralUI::GoToSelectedGeneral() {
  if (selectedGeneralId_ <= 0) {
    currentSortIndex_ = 0;
    return;
  }
  scrollHeight_ = 0;
  for (int tab = 0; tab < kTabCount; ++tab) {
    const auto [first, last] = kTabs[tab];
    if (selectedGeneralId_ < first || selectedGeneralId_ > last) continue;
    currentSortIndex_ = tab;
    // The position is the share of the tab that lies before the general: id 95 in the tab from 45
    // to 145 gives 50 / 100 = 0.5. The first id gives 0 and the last 1. A tab of a single id would
    // divide by zero here.
    scrollHeight_ = static_cast<float>(selectedGeneralId_ - first) / static_cast<float>(last - first);
  }
}

void StageGeneralUI::SetScrollList() {
  for (int tab = 0; tab < kTabCount; ++tab) orderTabImgs_[tab]->SetSelected(tab == currentSortIndex_);
  const auto [first, last] = kTabs.at(currentSortIndex_);
  // The filler has to be known before Refill asks for cells, and the position is set last because
  // it relates to the new length. The last tab, 211 to 252, has 252 - 211 + 1 = 42 cells.
  scrollList_->SetFiller({this, &StageGeneralUI::FillCell});
  scrollList_->Refill(last - first + 1);
  scrollList_->SetNormalized(scrollHeight_);
}

void StageGeneralUI::FillCell(Node& cell, int index) {
  auto& slot = *cell.Get<StageGeneralSlotItemControl>();
  // The index counts from 0 within the tab, so index 5 of the second tab stands for 45 + 5 = 50.
  slot.SetStageGeneralSlot(DataMgr::Instance().GetStageGeneral(kTabs[currentSortIndex_].first + index),
                           selectedGeneralId_);
  // Has to follow SetStageGeneralSlot, which drops all handlers.
  slot.CallbackSelectedSlot.Subscribe(this, &StageGeneralUI::OnStageSelected);
}

void StageGeneralUI::OnOrderTabButton(int sortIndex) {
  // Stores the new tab and compares the old one in one step; a tap on the open tab neither plays a
  // sound nor refills the list.
  if (std::exchange(currentSortIndex_, sortIndex) == sortIndex) return;
  PlaySound(Sounds::kButton);
  SetScrollList();
}

void StageGeneralUI::OnMapButton() {
  PlaySound(Sounds::kButton);
  ShowToast(DataMgr::TEXT_READY_TO_UPDATE);
}

void StageGeneralUI::OnStageSelected(const StageGeneralEntity& stageInfo) {
  PlaySound(Sounds::kMarch);
  // Remembers the general, not the stage, since the lobby hands this id back to ShowUI at the next
  // visit. The battle itself is started with the stage's own id.
  DataMgr::Instance().prevStageGeneralId_g = stageInfo.LeadGeneralId;
  LobbyUI::Instance()->GoGeneralBattle(stageInfo.Id);
}

}  // namespace Vask
