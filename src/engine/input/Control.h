#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/layout/Action.h"

namespace Engine {

class HitMap;
class Node;

/// A component that the player operates: a button, toggle, slider or text field.
class Control : public PointerHandler {
 public:
  /// The handler that its layout names for it.
  virtual const Action& MainAction() const = 0;

  /// One that is not interactable is dimmed and does nothing, but still catches the pointer.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }

  /// Whether a tap at its centre would arrive.
  bool IsReachable(const HitMap& map) const;

 private:
  Node& OwnNode() const;

  bool interactable_ = true;
};

}  // namespace Engine
