/*
 * Turns touches on a slot into merge requests. The slot where the touch began shows the dragged
 * picture and hides its unit; the slot under the release receives the drop and asks for the merge.
 * The two are separate objects, so the source reaches the target through `mixTurretSource_` on the
 * player's board.
 */
#include "board/TurretSlotDragControl.h"

#include "battle/BattleMainMgr.h"
#include "board/NetPlayGameControl.h"
#include "board/PlayGameControl.h"
#include "board/UnitCard.h"
#include "core/DataMgr.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

bool IsReplay() { return BattleMainMgr::Instance()->bReplayMode_; }

}  // namespace

void TurretSlotDragControl::Bind(Binder& layout) {
  layout.Property("slotIndex", slotIndex);
  layout.Property("bPlayerSlot_", bPlayerSlot_);
  layout.Field("dragSlot", dragSlot);
}

bool TurretSlotDragControl::IsInPlay() const { return bPlayerSlot_ || DataMgr::Instance().IsTwoLaneMode(); }

Board& TurretSlotDragControl::GetBoard() const { return Board::Of(!bPlayerSlot_); }

void TurretSlotDragControl::OnTouchDown(const PointerEvent& event) {
  // An empty slot and a silenced unit both give null, so nothing is picked up and `holdsUnit_`
  // stays false.
  const GeneralData* unitData = IsInPlay() ? GetBoard().GetTurretSlotUnitData(slotIndex) : nullptr;
  if (unitData == nullptr) return;
  holdsUnit_ = true;
  dragSlot->Show(*unitData);
  dragSlot->SetActive(true);
  dragSlot->GetNode().SetWorldPosition(event.world);
  GetBoard().SetTurretDragState(slotIndex, true);
}

void TurretSlotDragControl::OnDrag(const PointerEvent& event) {
  if (holdsUnit_ && !IsReplay()) dragSlot->GetNode().SetWorldPosition(event.world);
}

// This comes before the drop, which merges whatever is marked as the source.
void TurretSlotDragControl::OnTouchUp() {
  if (holdsUnit_) {
    dragSlot->SetActive(false);
    GetBoard().SetTurretDragState(slotIndex, false);
  } else {
    // The source outlives a touch, so one that held nothing has to clear it; otherwise the drop
    // that follows would merge the unit of an earlier drag.
    PlayGameControl::Instance()->mixTurretSource_ = {};
  }
  holdsUnit_ = false;
}

void TurretSlotDragControl::OnDrop(const PointerEvent&) {
  if (IsReplay() || !IsInPlay()) return;
  if (bPlayerSlot_) {
    // `slotIndex` is the target here, because the drop arrives at the slot under the pointer.
    PlayGameControl::Instance()->SetMixTurret(slotIndex);
  } else {
    NetPlayGameControl::Instance()->MixNetUnitTurretForStory(slotIndex);
  }
}

}  // namespace Vask
