/*
 * Records where the pointer can be caught and answers which node gets a gesture there. The
 * constructor walks the stage from its root and lists nodes whose running handlers take gestures;
 * a query picks the topmost area and climbs from it to a taker. Areas hold plain node pointers, so
 * a map must not outlive a change to the tree.
 */
#include "engine/input/HitMap.h"

#include "engine/input/PointerHandler.h"
#include "engine/scene/Stage.h"

namespace Engine {

HitMap::HitMap() { Collect(Stage::Instance().Root(), {{}, kCanvasSize}); }

namespace {

bool CoversChildren(const Node& node) {
  for (const auto& component : node.Components()) {
    const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
    if (handler != nullptr && component->IsRunning() && handler->CoversChildren()) return true;
  }
  return false;
}

}  // namespace

void HitMap::Collect(Node& node, Rect visible) {
  if (!node.IsActive() || !node.IsTouchable()) return;
  if (const unsigned gestures = GesturesOf(node)) {
    areas_.push_back({&node, node.CanvasRect().Intersection(visible), node.EffectiveOrder(), gestures});
    if (CoversChildren(node)) return;
  }
  if (node.Clips()) visible = visible.Intersection(node.CanvasRect());
  // Nothing under an empty clip can be hit, so the whole branch is skipped.
  if (visible.IsEmpty()) return;
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), visible);
}

Node* HitMap::TargetAt(Vec2 pixel, unsigned gestures) const {
  const bool dropping = (gestures & PointerHandler::kDrop) != 0;
  const Area* top = nullptr;
  for (const Area& area : areas_) {
    if (area.gestures == PointerHandler::kDrop && !dropping) continue;
    // Parents are listed before their children, so with equal orders `>=` lets the later, deeper
    // one win.
    if (area.rect.Contains(pixel) && (top == nullptr || area.order >= top->order)) top = &area;
  }
  return top == nullptr ? nullptr : NearestTaker(top->node, gestures);
}

unsigned GesturesOf(const Node& node) {
  unsigned gestures = 0;
  for (const auto& component : node.Components()) {
    const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
    if (handler != nullptr && component->IsRunning()) gestures |= handler->Gestures();
  }
  return gestures;
}

Node* NearestTaker(Node* node, unsigned gestures) {
  while (node != nullptr && (GesturesOf(*node) & gestures) == 0) node = node->Parent();
  return node;
}

}  // namespace Engine
