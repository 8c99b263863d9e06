#pragma once

#include <array>

#include "cards/GeneralCoupleUI.h"
#include "core/tables/GameConstants.h"
#include "engine/controls/RecyclingList.h"

namespace Vask {

class BattleCardSlotControl;

/// One bond in the list of `GeneralCoupleUI`, coloured by its size. Layout: Cards/CoupleCell.
class GeneralCoupleListItemControl : public Component, public ListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int index) override;

 private:
  CoupleTexts texts_;
  Ref<Image> slotBgImg_;
  std::array<Ref<Image>, 3> buffSlotBgImg_;
  std::array<Ref<BattleCardSlotControl>, GameConstants::MAX_CARD_DECK_SLOT> cardSlots_;
};

}  // namespace Vask
