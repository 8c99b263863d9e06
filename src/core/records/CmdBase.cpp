#include "core/records/CmdBase.h"

#include "core/tables/GameConstants.h"

namespace Vask {

bool CmdBase::IsInRange() const {
  constexpr int kBoardSlots = GameConstants::MAX_UNIT_SPOT;
  constexpr int kDeckSlots = GameConstants::MAX_CARD_DECK_SLOT;
  const auto isBelow = [](int index, int count) { return index >= 0 && index < count; };
  return cmdType_ > CmdType::Wait && cmdType_ < CmdType::MAX && frameIndex_ >= 0 && unitActivateFrameIndex_ >= 0 &&
         isBelow(slotIndex_, cmdType_ == CmdType::UpgradeUnit ? kDeckSlots : kBoardSlots) &&
         isBelow(slotIndexByCombineSource_, kBoardSlots) && isBelow(deckIndex_, kDeckSlots);
}

}  // namespace Vask
