#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Keeps the pointer from what is drawn beneath its node.
class Blocker : public Component, public PointerHandler {
 public:
  unsigned Gestures() const override { return kPress; }
};

}  // namespace Engine
