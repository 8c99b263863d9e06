#include "battle/ui/BattleUI.h"
#include "board/Merge.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"

namespace Vask {

const GeneralData* Board::GetTurretSlotUnitData(int slotIndex) const {
  const Turret* unit = GetTurret(slotIndex);
  return unit != nullptr ? &unit->unitData_ : nullptr;
}

void Board::SetTurretDragState(int slotIndex, bool bDrag) {
  Turret* unit = GetTurret(slotIndex);
  if (unit != nullptr) PlayGameControl::Instance()->mixTurretSource_ = {slotIndex, second_};
  if (!bDrag) {
    PutDown();
  } else if (unit != nullptr && !unit->bSilent_) {
    PickUp(*unit);
  }
}

void Board::PickUp(Turret& source) {
  source.SetDragState(true);
  BattleUI::Instance()->ShowDragDeckInfo(true, &source);
  ForEachLane([&](Board& lane) {
    for (Turret* unit : lane.buildedUnitTurrets) {
      if (unit == &source) continue;
      // Of the seven-star units, only those on the first lane fade, and only for a unit of their own lane.
      const bool faded = HasAllStars(*unit) ? !second_ && !lane.second_ : !CanDropOn(source, *unit);
      if (faded) unit->SetEnableBlockImg(true);
    }
  });
}

// The held unit may have been silenced, moved or killed meanwhile, so this goes by no slot.
void Board::PutDown() {
  BattleUI::Instance()->ShowDragDeckInfo(false, nullptr);
  ForEachLane([](Board& lane) {
    for (Turret* unit : lane.buildedUnitTurrets) {
      if (unit->bDragState) unit->SetDragState(false);
      unit->SetEnableBlockImg(false);
    }
  });
}

}  // namespace Vask
