/*
 * Switches between two tabs and loads their lists on demand. Open or OnTab selects a tab, which
 * hides both lists, and calls Fetch where needed. The subclass's reply handler stores the data and
 * calls ShowList, which reveals the list if its tab is still the chosen one.
 */
#include "events/rankings/MatchListsUI.h"

#include "core/SoundControl.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/layout/Binder.h"

namespace Vask {

void MatchListsUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("pvpTabImg_", tabs_[kPvp].button);
  layout.Field("pvpList_", tabs_[kPvp].page);
  layout.Field("pvpScroll_", tabs_[kPvp].list);
  layout.Field("coopTabImg_", tabs_[kCoop].button);
  layout.Field("coopList_", tabs_[kCoop].page);
  layout.Field("coopScroll_", tabs_[kCoop].list);
  layout.Tap("OnPvpTab", &MatchListsUI::OnPvpTab);
  layout.Tap("OnCoopTab", &MatchListsUI::OnCoopTab);
}

void MatchListsUI::Open() {
  Select(kPvp);
  SetOpen(true);
  tabs_[kCoop].needsFetch = true;
  Fetch(kPvp);
}

void MatchListsUI::Select(Mode mode) {
  mode_ = mode;
  for (Tab& tab : tabs_) {
    const bool chosen = &tab == &tabs_[mode];
    tab.list->SetActive(false);
    tab.button->SetSelected(chosen);
    tab.page->SetActive(chosen);
  }
}

void MatchListsUI::OnTab(Mode mode) {
  Tab& tab = tabs_[mode];
  // A visible list means that its tab is already chosen and filled, so the tap has nothing to do.
  if (tab.list->IsActive()) return;
  PlaySound(Sounds::kButton);
  Select(mode);
  if (tab.needsFetch) return Fetch(mode);
  tab.list->SetActive(true);
}

void MatchListsUI::ShowList(Mode mode, size_t length) {
  Tab& tab = tabs_[mode];
  // An empty co-operative list is asked for again when its tab is next chosen; an empty duel list
  // counts as fetched.
  tab.needsFetch = mode == kCoop && length == 0;
  tab.list->Refill(static_cast<int>(length));
  tab.list->SetActive(mode == mode_);
}

void MatchListsUI::OutdateLists() {
  for (Tab& tab : tabs_) {
    tab.needsFetch = true;
    tab.list->SetActive(false);
  }
}

}  // namespace Vask
