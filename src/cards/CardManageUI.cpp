/*
 * Fills the deck page: the owned cards followed by the ones still to collect, the small slots of
 * the current team, and the texts of its bonuses. Bind connects the layout's nodes and OnCreate
 * the callbacks, so both must run before a redraw. UpdateCardDeckList is the full redraw: it
 * rebuilds listedCards_, and FillCell then draws cells by their index into that vector. Cell taps
 * come back with the same index, which is why a rebuild also drops the selection. Changing the
 * sort order ends in that same redraw.
 */
#include "cards/CardManageUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "cards/CardDeckInfoUI.h"
#include "cards/GeneralCoupleUI.h"
#include "cards/views/CardDeckListItemSlotControl.h"
#include "cards/views/CardDeckSmallSlotControl.h"
#include "cards/views/SettingSourceSlotDragControl.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/TipMsgUI.h"
#include "engine/base/Settings.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

using SortOrder = CardManageUI::SortOrder;

constexpr std::string_view kSortSetting = "CardSort";
constexpr int kSortOrders = static_cast<int>(SortOrder::Count);
constexpr float kSortLockSeconds = 0.5f;

// ByClass has no case of its own and takes the default.
int SortKey(const CardDeckInfo& card, SortOrder order) {
  switch (order) {
    case SortOrder::ByGrade: return card.generalInfo_->rank;
    case SortOrder::ByCopies: return card.haveCnt;
    default: return card.classLevel;
  }
}

/// The highest key first, and equals by their ids.
void Sort(std::vector<CardPtr>& cards, SortOrder order) {
  std::sort(cards.begin(), cards.end(), [order](const CardPtr& a, const CardPtr& b) {
    // The keys are swapped between the two pairs but the ids are not, so keys fall while ids rise.
    // With key 5 for a and 3 for b, the 3 is compared with the 5 and a goes first; with equal keys
    // the lower id does.
    return std::pair(SortKey(*b, order), a->id) < std::pair(SortKey(*a, order), b->id);
  });
}

std::vector<CardPtr> CardsStillToCollect() {
  const DataMgr& data = DataMgr::Instance();
  std::vector<CardPtr> cards;
  for (const GeneralEntity& general : data.g_generalExcel) {
    const bool listable = general.allUser == 1 && general.useUser == 1;
    // A general is listed only if both of its flags are 1 and the player does not own it. Owned
    // cards come from the profile, so without the last test they would be listed twice.
    if (listable && !data.myInfo_g.IsMyCardDeck(general.id)) cards.push_back(MakeCard(general.id));
  }
  return cards;
}

void AnnounceLaterUpdate() {
  PlaySound(Sounds::kButton);
  ShowToast(DataMgr::TEXT_READY_TO_UPDATE);
}

}  // namespace

void CardManageUI::Bind(Binder& layout) {
  layout.Field("cardDeckListContent_", cardDeckListContent_);
  layout.Field("settingCardDeckSlots_", settingCardDeckSlots_);
  layout.Field("settingCardDeckDragControls_", settingCardDeckDragControls_);
  layout.Field("cardDeckTeamSelectedImgs_", cardDeckTeamSelectedImgs_);
  layout.Field("selectedSettingCardDeckBg_", selectedSettingCardDeckBg_);
  layout.Field("selectedSettingCardDeck_", selectedSettingCardDeck_);
  layout.Field("selectedSettingDragSlot_", selectedSettingDragSlot_);
  layout.Field("totalCriticalDamageText_", totalCriticalDamageText_);
  layout.Field("coupleBuffText_", coupleBuffText_);
  layout.Field("sortText_", sortText_);
  BindButtons(layout);
}

void CardManageUI::BindButtons(Binder& layout) {
  layout.Tap("OnSortButton", &CardManageUI::OnSortButton);
  layout.Tap("OnCoupleButton", &CardManageUI::OnCoupleButton);
  layout.Tap("OnCategoryGeneralButton", &CardManageUI::OnCategoryGeneralButton);
  layout.Tap("OnCategoryArenaButton", &CardManageUI::OnCategoryArenaButton);
  layout.Tap("OnYearButton", &CardManageUI::OnYearButton);
  layout.Tap("OnSelectedCardDeckTeamSlot", &CardManageUI::OnSelectedCardDeckTeamSlot);
  layout.Tap("OnLeftButtonForCardDesckTeamSlot", &CardManageUI::OnLeftButtonForCardDesckTeamSlot);
  layout.Tap("OnRightButtonForCardDesckTeamSlot", &CardManageUI::OnRightButtonForCardDesckTeamSlot);
  layout.Tap("OnCancelSettingCardDeck", &CardManageUI::OnCancelSettingCardDeck);
}

void CardManageUI::OnCreate() {
  const int stored = Settings::Instance().GetInt(kSortSetting);
  // A stored number outside the enum is ignored and the member keeps its default, ByClass. The
  // number later offsets a text id, so it must stay in range.
  if (stored >= 0 && stored < kSortOrders) currentSortIndex_ = static_cast<SortOrder>(stored);
  cardDeckListContent_->SetFiller({this, &CardManageUI::FillCell});
  // A drop on a slot runs the same handler as a tap on it.
  for (const auto& target : settingCardDeckDragControls_) {
    target->CallbackSelectedSlot.Subscribe(this, &CardManageUI::OnSettingCardDeckSlot);
  }
}

void CardManageUI::ShowUI(bool) {
  // The labels must have consecutive text ids, in the order of SortOrder.
  sortText_->SetTextId(DataMgr::TEXT_GENERAL_LIST_SORT_1 + static_cast<int>(currentSortIndex_));
}

// The selection is cleared last, because the index it holds belongs to the order of cards before
// this redraw.
void CardManageUI::UpdateCardDeckList() {
  ListCards();
  UpdateTeamSlot();
  UpdateBonuses();
  ClearSelection();
}

void CardManageUI::ListCards() {
  // Both are references, so the sorting below reorders the shared lists themselves and not copies.
  std::vector<CardPtr>& owned = DataMgr::Instance().myInfo_g.myHaveCardDeckList;
  std::vector<CardPtr>& others = DataMgr::Instance().g_notMyCardDeckList;
  others = CardsStillToCollect();
  Sort(owned, currentSortIndex_);
  Sort(others, currentSortIndex_);

  // Owned cards go first, so that an index below ownedCount_ is enough to tell an owned cell. With
  // 12 owned and 30 others, cells 0 to 11 are owned and 12 to 41 are not.
  listedCards_ = owned;
  listedCards_.insert(listedCards_.end(), others.begin(), others.end());
  ownedCount_ = static_cast<int>(owned.size());
  // FillCell reads listedCards_ and ownedCount_, so both are complete before the list gets its new
  // count.
  cardDeckListContent_->SetCount(static_cast<int>(listedCards_.size()));
}

void CardManageUI::FillCell(Node& cell, int index) {
  auto& slot = *cell.Get<CardDeckListItemSlotControl>();
  slot.SetCardeckInfo(listedCards_.at(index), index, index < ownedCount_);
  slot.CallbackSelectedSlot.Subscribe(this, &CardManageUI::OnSelectedSlotList);
}

void CardManageUI::UpdateTeamSlot() {
  const MyInfo& me = DataMgr::Instance().myInfo_g;
  for (int i = 0; i < DataMgr::MAX_CARD_DECK_SLOT; ++i) {
    CardDeckSmallSlotControl& slot = *settingCardDeckSlots_[i];
    slot.SetCardeckInfo(me.GetMyCardDeck(me.CurrentDeck()[i]), i);
    slot.CallbackSelectedSlot.Subscribe(this, &CardManageUI::OnSettingCardDeckSlot);
  }
  for (int team = 0; team < DataMgr::MAX_CARD_DECK_TEAM; ++team) {
    // Every team's button is set, not just the new one, so the former team loses its mark.
    cardDeckTeamSelectedImgs_[team]->SetSelected(team == me.currentCardDeckTeamIndex_);
  }
}

void CardManageUI::UpdateBonuses() {
  const DataMgr& data = DataMgr::Instance();
  totalCriticalDamageText_->SetText(
      fmt::format("{} : {}%", LocalText(DataMgr::TEXT_CRITICAL_DAMAGE), data.totalCriticalDamage_g));
  // Null means that the current team has no bond, and the text then ends in 0%.
  const GeneralCoupleInfo* couple = data.GetGeneralCoupleInfo(data.myInfo_g.CurrentDeck());
  coupleBuffText_->SetText(LocalText(DataMgr::TEXT_GENERAL_COUPLE_BUFF) +
                           (couple != nullptr ? fmt::format(" +{}%", couple->AddAttackPower) : " 0%"));
}

void CardManageUI::SetScrollPosition(float y) { cardDeckListContent_->SetOffset(y); }

void CardManageUI::OnTutorialSort() { SortBy(SortOrder::ByCopies); }

void CardManageUI::OnSortButton() {
  // The exchange sets the lock and returns its former state in one step. Taps that come before
  // EnableButton has run are dropped, without a sound.
  if (std::exchange(disableButton_, true)) return;
  PlaySound(Sounds::kButton);
  CallLater(kSortLockSeconds, &CardManageUI::EnableButton);
  // Steps through the orders and wraps round: with three of them, 2 is followed by (2 + 1) % 3 =
  // 0.
  const int next = (static_cast<int>(currentSortIndex_) + 1) % kSortOrders;
  // The choice is stored here and not in SortBy, which the tutorial also uses.
  Settings::Instance().SetInt(kSortSetting, next);
  SortBy(static_cast<SortOrder>(next));
}

void CardManageUI::SortBy(SortOrder order) {
  // Set first, since both the label and the sorting read it.
  currentSortIndex_ = order;
  ShowUI(true);
  UpdateCardDeckList();
}

void CardManageUI::OnSelectedSlotList(int cellIndex) {
  PlaySound(kCardSound);
  // The tapped cell becomes the selected one, which OnUseCardDeck later picks from. The detail
  // opens only when the selection changes, so another tap on the same cell just plays the sound
  // until ClearSelection has run.
  if (std::exchange(currentSelectedSlotIndex_, cellIndex) != cellIndex) OpenDetail(listedCards_.at(cellIndex));
}

void CardManageUI::OpenDetail(const CardPtr& card) {
  CardDeckInfoUI& detail = *LobbyUI::Instance()->cardDeckInfoUI_;
  // The detail gets its card before it is shown.
  detail.SetCardDeckInfo(card, true, false);
  detail.ShowUI(true);
}

void CardManageUI::OnCoupleButton() {
  PlaySound(Sounds::kButton);
  LobbyUI::Instance()->generalCoupleUI_->ShowUI(true);
}

void CardManageUI::OnCategoryGeneralButton() { AnnounceLaterUpdate(); }
void CardManageUI::OnCategoryArenaButton() { AnnounceLaterUpdate(); }
void CardManageUI::OnYearButton(int) { AnnounceLaterUpdate(); }

}  // namespace Vask
