/*
 * Takes the slot index from the layout and returns a dragged card to its starting position,
 * touchable again.
 */
#include "cards/views/SettingSourceSlotDragControl.h"

#include "engine/layout/Binder.h"

namespace Vask {

void SettingSourceSlotDragControl::Bind(Binder& layout) { layout.Property("slotIndex", slotIndex); }

void SettingSourceSlotDragControl::ResetUI() {
  GetNode().SetPosition(originPos);
  GetNode().SetTouchable(true);
}

}  // namespace Vask
