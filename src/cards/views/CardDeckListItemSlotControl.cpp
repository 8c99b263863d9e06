/*
 * Fills one cell of the card list and reports taps on it by slot index. A cell can be given
 * another card at any time; each call of SetCardeckInfo drops the old listeners, so whoever wants
 * the taps must subscribe after it. A cell that moves to another index may hide its face for a few
 * ticks.
 */
#include "cards/views/CardDeckListItemSlotControl.h"

#include "cards/CardProgress.h"
#include "core/tables/GeneralRows.h"
#include "core/ui/LobbyHost.h"
#include "core/views/PicturePaths.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr int kCellsInRow = 4;

}  // namespace

void CardDeckListItemSlotControl::Bind(Binder& layout) {
  face_.Bind(layout);
  layout.Field("nationIcon_", nationIcon_);
  layout.Field("haveCntGageBar_", haveCntGageBar_);
  layout.Field("cardNameText_", cardNameText_);
  layout.Field("classLevelText_", classLevelText_);
  layout.Field("haveCntText_", haveCntText_);
  layout.Field("awakenText_", awakenText_);
  layout.Field("disableImg_", disableImg_);
  layout.Field("levelupIcon_", levelupIcon_);
  layout.Field("teamIcon_", teamIcon_);
  layout.Field("awakenSlot_", awakenSlot_);
  layout.Tap("OnSlotButton", &CardDeckListItemSlotControl::OnSlotButton);
}

void CardDeckListItemSlotControl::SetCardeckInfo(const CardPtr& card, int slotIndex, bool owned) {
  CallbackSelectedSlot.Clear();
  // Has to be worked out before the index and the card are overwritten. A first fill or a refresh
  // in place does not count as scrolled in and shows its face at once.
  const bool scrolledIn = cardDeckInfo_ && slotIndex != slotIndex_;
  // The column sets the delay: index 8 gives 8 % 4 = 0 and waits for nothing, while index 11 waits
  // 3 ticks.
  DelayFace(scrolledIn ? slotIndex % kCellsInRow : 0);
  slotIndex_ = slotIndex;
  cardDeckInfo_ = card;
  // A null card is remembered as such, but the widgets keep their last content.
  if (!card) return;

  const GeneralEntity& general = *card->generalInfo_;
  face_.Show(&general, owned);
  disableImg_->SetActive(!owned);
  nationIcon_->SetPicture(PicturePaths::NationEmblem(general.nation));
  cardNameText_->SetTextId(general.nameLocalId);
  classLevelText_->SetText(std::to_string(card->classLevel));
  levelupIcon_->SetActive(ShowCopies(*card, *haveCntGageBar_, *haveCntText_));
  awakenSlot_->SetActive(card->awakenLevel_ > 0);
  awakenText_->SetText(std::to_string(card->awakenLevel_));
  teamIcon_->SetActive(IsInCurrentTeam(card->id));
}

// Rasterising a whole row of new faces in one frame would make the list stutter, so they take turns.
void CardDeckListItemSlotControl::DelayFace(int ticks) {
  // A reveal still pending from the previous card would show the new face too early, so it is
  // cancelled first. With 0 ticks the direct call also restores the alpha that a cancelled delay
  // left at 0.
  CancelCall(&CardDeckListItemSlotControl::RevealFace);
  if (ticks == 0) return RevealFace();
  face_.faceIconImg_->SetAlpha(0);
  CallLater(static_cast<float>(ticks) * kTickSeconds, &CardDeckListItemSlotControl::RevealFace);
}

void CardDeckListItemSlotControl::RevealFace() { face_.faceIconImg_->SetAlpha(1); }

void CardDeckListItemSlotControl::OnSlotButton() {
  LobbyHost::Current()->AdvanceTutorial();
  CallbackSelectedSlot.Raise(slotIndex_);
}

}  // namespace Vask
