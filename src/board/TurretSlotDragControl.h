#pragma once

#include "core/Prelude.h"
#include "engine/input/PointerHandler.h"

namespace Vask {

class Board;
class UnitCard;

/// The touch area over one build slot. A touch picks the slot's unit up, a picture of it follows the pointer, and a
/// release over a slot asks for a merge.
class TurretSlotDragControl final : public Component, public PointerHandler {
 public:
  void Bind(Binder& layout) override;

  unsigned Gestures() const override { return kPress | kDrag | kDrop; }
  void OnPointerDown(const PointerEvent& event) override { OnTouchDown(event); }
  void OnPointerUp(const PointerEvent&) override { OnTouchUp(); }
  void OnDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent&) override;

  int slotIndex = 0;
  bool bPlayerSlot_ = true;

 private:
  void OnTouchDown(const PointerEvent& event);
  void OnTouchUp();
  /// The second board's slots answer only while it is the player's own second lane.
  bool IsInPlay() const;
  Board& GetBoard() const;

  Ref<UnitCard> dragSlot;
  bool holdsUnit_ = false;
};

}  // namespace Vask
