/*
 * Draws one small card from its general: the face, the nation icon and, where the layout has them,
 * the name and the bond marks. `SetCardeckInfo` resets the whole cell and stores the slot index
 * that a tap raises, while `SetCardDeckInfo` touches only the face. `Bind` has to run before
 * either.
 */
#include "cards/views/CardDeckSmallSlotControl.h"

#include "core/DataMgr.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void CardDeckSmallSlotControl::Bind(Binder& layout) {
  face_.Bind(layout);
  layout.Field("nationIcon_", nationIcon_);
  layout.OptionalField("nameText_", nameText_);
  layout.OptionalField("coupleImg_", coupleImg_);
  layout.OptionalField("coupleEffectImg_", coupleEffectImg_);
  layout.Tap("OnSlotButton", &CardDeckSmallSlotControl::OnSlotButton);
}

void CardDeckSmallSlotControl::SetCardeckInfo(const CardPtr& card, int slotIndex) {
  // A caller has to subscribe after this call, as a handler added before it is lost here.
  CallbackSelectedSlot.Clear();
  slotIndex_ = slotIndex;
  cardDeckInfo_ = card;

  const GeneralEntity* general = card ? card->generalInfo_ : nullptr;
  face_.Show(general);
  ShowBond(general);
  nationIcon_->SetActive(general != nullptr);
  if (nameText_) nameText_->SetActive(general != nullptr);
  if (general == nullptr) return;
  nationIcon_->SetColor(DataMgr::Instance().GetNationColor(general->nation));
  if (nameText_) nameText_->SetTextId(general->nameLocalId);
}

void CardDeckSmallSlotControl::SetCardDeckInfo(const GeneralEntity* generalInfo) {
  if (generalInfo != nullptr) face_.Show(generalInfo);
}

void CardDeckSmallSlotControl::ShowBond(const GeneralEntity* general) {
  if (!coupleImg_ || !coupleEffectImg_) return;
  DataMgr& data = DataMgr::Instance();
  // The bond is looked up for the current deck, not for this card, which decides only the picture
  // and the colour.
  const bool bonded = general != nullptr && data.GetGeneralCoupleInfo(data.myInfo_g.CurrentDeck()) != nullptr;
  coupleImg_->SetActive(bonded);
  coupleEffectImg_->SetActive(bonded);
  if (!bonded) return;
  coupleImg_->SetPicture(PicturePaths::Bond(general->nation));
  coupleEffectImg_->SetColor(data.GetBulletColor(general->nation));
}

}  // namespace Vask
