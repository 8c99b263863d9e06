/*
 * Dims a control that stops being interactable, and asks a hit map whether a press at its centre
 * would land on the control's own node.
 */
#include "engine/input/Control.h"

#include "engine/input/HitMap.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr float kDimmedAlpha = 0.45f;

}  // namespace

void Control::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  OwnNode().SetAlpha(interactable ? 1 : kDimmedAlpha);
}

bool Control::IsReachable(const HitMap& map) const {
  const Node& node = OwnNode();
  return interactable_ && map.TargetAt(node.CanvasRect().Center(), kPress) == &node;
}

// `Control` does not derive from `Component`, so this casts across; an object that is no component
// throws `std::bad_cast`.
Node& Control::OwnNode() const { return dynamic_cast<const Component&>(*this).GetNode(); }

}  // namespace Engine
