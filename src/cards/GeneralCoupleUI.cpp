/*
 * Shows the current team's bond above a list of all bonds of one nation. Opening the screen draws
 * the team's bond and the first tab; a tap on another tab goes through ShowTab, which collects
 * that nation's rows. Whoever draws the list cells gets their rows from CoupleAt.
 */
#include "cards/GeneralCoupleUI.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void CoupleTexts::Bind(Binder& layout) {
  layout.Field("coupleCountText_", countText_);
  layout.Field("coupleNameText_", nameText_);
  layout.Field("coupleAttackText_", attackText_);
  layout.Field("coupleCriticalText_", criticalText_);
}

void CoupleTexts::Show(const GeneralCoupleInfo* couple) const {
  // All four texts are written in this case too, so nothing of a bond shown earlier remains.
  if (couple == nullptr) {
    countText_->SetText("-");
    nameText_->SetTextId(DataMgr::TEXT_TARGETTING_NONE);
    attackText_->SetText("0%");
    criticalText_->SetText("0%");
    return;
  }
  countText_->SetText(std::to_string(couple->coupleCnt) + LocalText(DataMgr::TEXT_COUPLE_UNIT));
  nameText_->SetTextId(couple->nameLocalId);
  attackText_->SetText(fmt::format("+{}%", couple->AddAttackPower));
  criticalText_->SetText(fmt::format("+{}%", couple->AddCriticalRate));
}

void GeneralCoupleUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  teamCouple_.Bind(layout);
  layout.Field("nationTabImgs_", nationTabImgs_);
  layout.Field("generalCoupleList_", generalCoupleList_);
  layout.Tap("OnNationTab", &GeneralCoupleUI::OnNationTab);
}

void GeneralCoupleUI::ShowUI(bool bShow) {
  SetOpen(bShow);
  if (!bShow) return;
  const DataMgr& data = DataMgr::Instance();
  // Looked up at each opening, since the team may have changed in between.
  teamCouple_.Show(data.GetGeneralCoupleInfo(data.myInfo_g.CurrentDeck()));
  // Called directly, because OnNationTab would skip the tab that is already current and leave the
  // list empty on the first opening.
  ShowTab(0);
}

void GeneralCoupleUI::OnNationTab(int nation) {
  PlaySound(Sounds::kButton);
  if (nation != currentNationTab_) ShowTab(nation);
}

void GeneralCoupleUI::ShowTab(int nation) {
  currentNationTab_ = nation;
  generalCoupleLists_.clear();
  for (const GeneralCoupleInfo& couple : DataMgr::Instance().g_generalCoupleExcel_) {
    // Keeps pointers into the table and not copies, so the table's rows must stay in place while
    // the screen uses them.
    if (couple.Nation == nation) generalCoupleLists_.push_back(&couple);
  }
  // Comes after the rows are collected, so that CoupleAt already answers for the new tab.
  generalCoupleList_->Refill(static_cast<int>(generalCoupleLists_.size()));
  for (int tab = 0; tab < NationType::MAX; ++tab) nationTabImgs_[tab]->SetSelected(tab == nation);
}

const GeneralCoupleInfo* GeneralCoupleUI::CoupleAt(int index) const {
  // The signed size lets a negative index be compared properly; it yields null like one past the
  // end.
  return index >= 0 && index < std::ssize(generalCoupleLists_) ? generalCoupleLists_[index] : nullptr;
}

}  // namespace Vask
