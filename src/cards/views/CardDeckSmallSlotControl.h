#pragma once

#include "cards/views/CardParts.h"

namespace Vask {

/// A small card: a place in the team, or the general of a stage. Layout: Cards/SmallSlot.
class CardDeckSmallSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

  /// A card of the team; null shows an empty place. Drops the handlers of `CallbackSelectedSlot`.
  void SetCardeckInfo(const CardPtr& card, int slotIndex);
  /// Just the face and the frame. Null changes nothing.
  void SetCardDeckInfo(const GeneralEntity* generalInfo);
  void OnSlotButton() { CallbackSelectedSlot.Raise(slotIndex_); }

  Event<int> CallbackSelectedSlot;
  CardPtr cardDeckInfo_;

 private:
  void ShowBond(const GeneralEntity* general);

  CardFace face_;
  Ref<Image> nationIcon_;
  // A layout may leave these out.
  Ref<Text> nameText_;
  Ref<Image> coupleImg_;
  Ref<Image> coupleEffectImg_;

  int slotIndex_ = 0;
};

}  // namespace Vask
