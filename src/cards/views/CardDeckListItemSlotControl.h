#pragma once

#include "cards/views/CardParts.h"

namespace Vask {

/// A cell of the deck page's card list. Layout: Cards/ListCell.
class CardDeckListItemSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

  /// Drops the handlers of `CallbackSelectedSlot`. Without a card the cell looks as before.
  void SetCardeckInfo(const CardPtr& card, int slotIndex, bool owned);
  void OnSlotButton();

  Event<int> CallbackSelectedSlot;
  CardPtr cardDeckInfo_;

 private:
  void DelayFace(int ticks);
  void RevealFace();

  CardFace face_;
  Ref<Image> nationIcon_;
  Ref<ProgressBar> haveCntGageBar_;
  Ref<Text> cardNameText_;
  Ref<Text> classLevelText_;
  Ref<Text> haveCntText_;
  Ref<Text> awakenText_;
  Ref<Node> disableImg_;
  Ref<Node> levelupIcon_;
  Ref<Node> teamIcon_;
  Ref<Node> awakenSlot_;

  int slotIndex_ = 0;
};

}  // namespace Vask
