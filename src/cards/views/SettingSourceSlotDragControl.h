#pragma once

#include "core/Prelude.h"
#include "engine/input/PointerHandler.h"

namespace Vask {

/// Either end of dragging a card into the team: the card, with a `slotIndex` below 0, or the target over that slot.
class SettingSourceSlotDragControl : public Component, public PointerHandler {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override { originPos = GetNode().Position(); }

  /// Back in its place, and ready to be taken again.
  void ResetUI();

  unsigned Gestures() const override { return slotIndex < 0 ? kDrag : kDrop; }
  void OnBeginDrag(const PointerEvent&) override { GetNode().SetTouchable(false); }
  void OnDrag(const PointerEvent& event) override { GetNode().SetPosition(GetNode().Position() + event.delta); }
  void OnEndDrag(const PointerEvent&) override { ResetUI(); }
  void OnDrop(const PointerEvent&) override { CallbackSelectedSlot.Raise(slotIndex); }

  Event<int> CallbackSelectedSlot;

 private:
  int slotIndex = -1;
  Vec2 originPos{};
};

}  // namespace Vask
