/*
 * Follows one touch from press to release and calls the handlers it concerns. A press finds two
 * targets, one for tapping and one for dragging, and they may be different nodes. Moves beyond the
 * threshold settle who gets the drag, and `Finish` closes the touch for both release and cancel.
 * Handlers may change the scene, so nodes are kept as `Ref`s between calls and hit maps are built
 * afresh when needed.
 */
#include "engine/input/Pointer.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/HitMap.h"
#include "engine/scene/Stage.h"

namespace Engine {
namespace {

constexpr unsigned kAnyDrag = PointerHandler::kDrag | PointerHandler::kScroll;

/// Calls `call` for each of the node's handlers that takes one of the gestures, whatever they destroy meanwhile.
template <class Call>
void ForHandlers(const Node* node, unsigned gestures, const Call& call) {
  if (node == nullptr) return;
  std::vector<Ref<Component>> components;
  for (const auto& component : node->Components()) components.emplace_back(component.get());
  for (const Ref<Component>& component : components) {
    auto* handler = dynamic_cast<PointerHandler*>(component.Get());
    if (handler != nullptr && component->IsRunning() && (handler->Gestures() & gestures) != 0) call(*handler);
  }
}

void Send(const Node* node, unsigned gestures, void (PointerHandler::*callback)(const PointerEvent&),
          const PointerEvent& event) {
  ForHandlers(node, gestures, [&](PointerHandler& handler) { (handler.*callback)(event); });
}

// Climbs from the grabbed node until all drag handlers of one node want the drag. When every
// candidate refuses, the innermost gets it anyway.
Node* ChooseDragTarget(Node* innermost, const PointerEvent& event) {
  for (Node* node = innermost; node != nullptr; node = NearestTaker(node->Parent(), kAnyDrag)) {
    bool wanted = true;
    ForHandlers(node, kAnyDrag, [&](PointerHandler& handler) { wanted = wanted && handler.WantsDrag(event); });
    if (wanted) return node;
  }
  return innermost;
}

Vec2 NearestPointInside(const Rect& rect, Vec2 pixel) {
  constexpr float kMargin = 1;
  // With a rectangle from x 100 to 200, a pointer at 99 is moved to 101 and one at 150 stays.
  return glm::min(glm::max(pixel, rect.min + kMargin), rect.max - kMargin);
}

/// False once the pointer has left the pressed node, or a dialog has opened over it.
bool IsStillOn(const Node& pressed, Vec2 pixel, bool hasRested) {
  const HitMap map;
  const auto isHit = [&](Vec2 point) { return map.TargetAt(point, PointerHandler::kPress) == &pressed; };
  // A button shrinks under the finger, so one that was pressed at its very edge is no longer there.
  return isHit(pixel) || (hasRested && isHit(NearestPointInside(pressed.CanvasRect(), pixel)));
}

}  // namespace

void Pointer::Press(Vec2 pixel) {
  Cancel();
  phase_ = Phase::Resting;
  position_ = pressPosition_ = pixel;
  // Both targets are looked up before any handler runs, as `OnGrab` may alter the tree and leave
  // the map's pointers stale.
  const HitMap map;
  pressed_ = map.TargetAt(pixel, PointerHandler::kPress);
  grabbed_ = map.TargetAt(pixel, kAnyDrag);
  ForHandlers(grabbed_, kAnyDrag, [](PointerHandler& handler) { handler.OnGrab(); });
  Send(pressed_, PointerHandler::kPress, &PointerHandler::OnPointerDown, EventSince(pixel));
}

void Pointer::Move(Vec2 pixel) {
  Vec2 earlier = std::exchange(position_, pixel);
  if (pixel == earlier) return;
  if (phase_ == Phase::Resting && glm::distance(pixel, pressPosition_) >= kDragThreshold) {
    // Counting from the press keeps the travel below the threshold from being lost. Pressed at x
    // 100, moved to 110 and then 120, the drag begins at 120 with a delta of 20. The first
    // `OnDrag` follows at once with the same 20, so a handler must not add up both.
    earlier = pressPosition_;
    BeginDrag(EventSince(earlier));
  }
  Send(dragged_, kAnyDrag, &PointerHandler::OnDrag, EventSince(earlier));
}

void Pointer::BeginDrag(const PointerEvent& event) {
  phase_ = Phase::Moving;
  dragged_ = ChooseDragTarget(grabbed_, event);
  // Without a drag target the pressed node keeps its press, and can still be tapped if the release
  // hits it.
  if (!dragged_) return;
  if (dragged_.Get() != pressed_.Get()) {
    Send(std::exchange(pressed_, nullptr), PointerHandler::kPress, &PointerHandler::OnPointerUp, event);
  }
  Send(dragged_, kAnyDrag, &PointerHandler::OnBeginDrag, event);
}

void Pointer::Release(Vec2 pixel) {
  Move(pixel);
  // Ends here for a release without a press, and when a handler cancelled the touch during the
  // last move.
  if (phase_ == Phase::Up) return;
  if (dragged_) {
    // Drops only if `kDrag` is the sole drag gesture: a node that takes `kScroll` as well gives 6
    // rather than 2.
    const bool drops = (GesturesOf(*dragged_) & kAnyDrag) == PointerHandler::kDrag;
    Finish(nullptr, drops ? HitMap().TargetAt(pixel, PointerHandler::kDrop) : nullptr);
    return;
  }
  const bool stayed = pressed_ && IsStillOn(*pressed_, pixel, phase_ == Phase::Resting);
  Finish(stayed ? pressed_.Get() : nullptr, nullptr);
}

void Pointer::Cancel() { Finish(nullptr, nullptr); }

void Pointer::Finish(Node* tapped, Node* droppedOn) {
  // Everything is copied and the members are cleared before the first callback, so a handler that
  // cancels or presses again meets an idle pointer. An earlier callback may also destroy a later
  // target.
  const Ref<Node> tapTarget = tapped;
  const Ref<Node> dropTarget = droppedOn;
  const Ref<Node> dragged = std::exchange(dragged_, nullptr);
  const PointerEvent event = EventSince(position_);
  phase_ = Phase::Up;
  grabbed_ = nullptr;
  Send(std::exchange(pressed_, nullptr), PointerHandler::kPress, &PointerHandler::OnPointerUp, event);
  if (tapTarget) Log::Debug("tap on {}", tapTarget->Path());
  Send(tapTarget, PointerHandler::kPress, &PointerHandler::OnTap, event);
  Send(dropTarget, PointerHandler::kDrop, &PointerHandler::OnDrop, event);
  Send(dragged, kAnyDrag, &PointerHandler::OnEndDrag, event);
}

void Pointer::TurnWheel(Vec2 pixel, float notches) {
  if (IsDown()) return;
  position_ = pixel;
  PointerEvent event = EventSince(pixel);
  event.wheel = notches;
  Send(HitMap().TargetAt(pixel, PointerHandler::kWheel), PointerHandler::kWheel, &PointerHandler::OnWheel, event);
}

// Pixels count downwards and deltas upwards: from (100, 100) to (110, 120) the delta is (10, -20).
PointerEvent Pointer::EventSince(Vec2 earlier) const {
  return {.position = position_,
          .world = CanvasToWorld(position_) + Stage::Instance().CameraPosition(),
          .delta = (position_ - earlier) * Vec2{1, -1}};
}

}  // namespace Engine
