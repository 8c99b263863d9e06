/*
 * Checks a command by its own fields and fixed sizes alone, without looking at the state of a
 * board.
 */
#include "core/records/CmdBase.h"

#include "core/tables/GameConstants.h"

namespace Vask {

bool CmdBase::IsInRange() const {
  constexpr int kBoardSlots = GameConstants::MAX_UNIT_SPOT;
  constexpr int kDeckSlots = GameConstants::MAX_CARD_DECK_SLOT;
  const auto isBelow = [](int index, int count) { return index >= 0 && index < count; };
  const auto isBelowOrDrawn = [&](int index, int count, bool mayBeDrawn) {
    return isBelow(index, count) || (mayBeDrawn && index == kDrawnWhenCarriedOut);
  };
  const bool summon = cmdType_ == CmdType::CreateUnit;
  // Indices that a kind does not use are checked too; their default 0 passes. With -1 as the slot,
  // a summon passes but a merge or level-up fails; with -1 as the deck index, a summon or merge
  // passes.
  return cmdType_ > CmdType::Wait && cmdType_ < CmdType::MAX && frameIndex_ >= 0 && unitActivateFrameIndex_ >= 0 &&
         isBelowOrDrawn(slotIndex_, cmdType_ == CmdType::UpgradeUnit ? kDeckSlots : kBoardSlots, summon) &&
         isBelow(slotIndexByCombineSource_, kBoardSlots) &&
         isBelowOrDrawn(deckIndex_, kDeckSlots, summon || cmdType_ == CmdType::CombineUnit);
}

}  // namespace Vask
