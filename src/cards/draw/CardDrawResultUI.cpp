/*
 * Shows everything received as pages of cells, with a summary of surplus cards. ShowResultDrawItem
 * takes the list, works out the pages and draws the first one. TurnTo moves between pages under a
 * short lock, and SetDrawItemSlot rebuilds the cells from currentPage_. The surplus comes from
 * counts in DataMgr and not from the list, so those must be up to date before the screen opens.
 */
#include "cards/draw/CardDrawResultUI.h"

#include <optional>

#include "cards/CardProgress.h"
#include "cards/draw/DrawItemSlotControl.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/LobbyHost.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"
#include "engine/controls/Button.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {
namespace {

constexpr float kPageLockSeconds = 0.5f;
constexpr float kDealSeconds = 0.25f;
constexpr float kSecondsBetweenCells = 0.03f;
// Indexed by grade. A grade added to CardGrade without a value here would count as 0 silver.
constexpr std::array<std::int64_t, CardGrade::MAX> kSilverPerSurplusCard{40, 400, 4000, 40000};

/// Nothing for cards that the player does not own.
std::optional<DrawItemSlotControl::Item> Describe(const GotchaCardInfo& entry) {
  DrawItemSlotControl::Item item{.countText = fmt::format("X{}", entry.count_),
                                 .bGold = entry.bGold_,
                                 .bSilver = entry.bSilver_,
                                 .bToken = entry.bToken_,
                                 .tokenType = entry.tokenType_};
  // Goods need no grade or face, since the cell picks their frame from the flags.
  if (entry.IsMoney() || entry.bToken_) return item;

  const CardPtr card = DataMgr::Instance().myInfo_g.GetMyCardDeck(entry.generalId_);
  if (!card) return std::nullopt;
  item.layoutGrade = card->generalInfo_->rank;
  item.faceIconName = PicturePaths::Face(*card->generalInfo_);
  item.bNewIcon = entry.bNew_;
  // Worked out anew whenever the page is drawn, so it follows the copies that the player has now.
  item.levelUpIcon = HasCopiesToUpgrade(*card);
  return item;
}

}  // namespace

void CardDrawResultUI::Bind(Binder& layout) {
  layout.Field("drawItemSlotControls_", drawItemSlotControls_);
  layout.Field("pageText_", pageText_);
  layout.Field("leftButton_", leftButton_);
  layout.Field("rightButton_", rightButton_);
  layout.Field("maxCardOverSlot_", maxCardOverSlot_);
  layout.Field("cardOverCntTexts_", cardOverCntTexts_);
  layout.Field("silverCntText_", silverCntText_);
  layout.Tap("OnLeftButton", &CardDrawResultUI::OnLeftButton);
  layout.Tap("OnRightButton", &CardDrawResultUI::OnRightButton);
  layout.Tap("OnConfirmButton", &CardDrawResultUI::OnConfirmButton);
}

void CardDrawResultUI::ShowResultDrawItem(GotchaList drawItemInfoList) {
  SetOpen(true);
  drawItemInfoList_ = std::move(drawItemInfoList);
  CancelCalls();
  // The release of an earlier page lock was just cancelled, so the flag is set here. Left running,
  // that call could have cut short the lock of a new page turn.
  bEnableButton_ = true;
  currentPage_ = 0;
  // Rounds up: with pages of 10, 20 entries make 2 pages and 21 make 3. An empty list makes 0, and
  // TurnTo then refuses every page.
  maxPage_ = (static_cast<int>(drawItemInfoList_.size()) + kPageSize - 1) / kPageSize;
  SetDrawItemSlot();
  ShowSurplus();
}

void CardDrawResultUI::OnConfirmButton() {
  LobbyHost::Current()->AdvanceTutorial();
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

void CardDrawResultUI::TurnTo(int page) {
  // The arrow handlers pass the neighbouring page unchecked, so the range is enforced here.
  if (!bEnableButton_ || page < 0 || page >= maxPage_) return;
  PlaySound(Sounds::kButton);
  bEnableButton_ = false;
  CallLater(kPageLockSeconds, &CardDrawResultUI::OnEnableButton);
  currentPage_ = page;
  SetDrawItemSlot();
}

void CardDrawResultUI::SetDrawItemSlot() {
  for (int i = 0; i < kPageSize; ++i) {
    const size_t index = currentPage_ * kPageSize + i;
    // Cells past the end of the list are hidden, and so is a card that the player does not own.
    // The latter leaves a gap, as later entries do not move up.
    const auto item = index < drawItemInfoList_.size() ? Describe(drawItemInfoList_[index]) : std::nullopt;
    DrawItemSlotControl& cell = *drawItemSlotControls_[i];
    cell.SetActive(item.has_value());
    if (!item) continue;
    cell.SetDrawItemSlot(*item);
    DealIn(cell.GetNode(), i);
  }
  pageText_->SetText(fmt::format("{}/{}", currentPage_ + 1, maxPage_));
  leftButton_->SetInteractable(currentPage_ > 0);
  rightButton_->SetInteractable(currentPage_ < maxPage_ - 1);
}

void CardDrawResultUI::DealIn(Node& cell, int position) {
  // A tween left from an earlier deal would otherwise go on scaling the cell against the new one.
  cell.CancelTweens();
  cell.SetScale(0);
  // The cells pop up one after another: position 4 waits 0.12 seconds and is done at 0.37. OutBack
  // overshoots full size a little before it settles.
  Animate(cell).Wait(kSecondsBetweenCells * static_cast<float>(position)).ScaleTo({1, 1}, kDealSeconds, Ease::OutBack);
}

// It only reports: the silver is part of the balance that the reply brought.
void CardDrawResultUI::ShowSurplus() {
  std::int64_t silver = 0;
  for (int grade = 0; grade < CardGrade::MAX; ++grade) {
    const int count = DataMgr::Instance().maxCardOverCnt_g[grade];
    cardOverCntTexts_[grade]->SetText(fmt::format("x{}", count));
    // Three surplus cards of the lowest grade and one of the next give 3 * 40 + 400 = 520.
    silver += count * kSilverPerSurplusCard[grade];
  }
  silverCntText_->SetText(FormatAmount(silver));
  maxCardOverSlot_->SetActive(silver > 0);
}

}  // namespace Vask
