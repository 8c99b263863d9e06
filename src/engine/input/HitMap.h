#pragma once

#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Math.h"

namespace Engine {

/// The nodes that catch the pointer at this moment, in drawing order. It is for asking and not for keeping.
class HitMap {
 public:
  HitMap();

  /// The node that gets one of these `PointerHandler::Gesture`s at a canvas pixel; null when none does.
  Node* TargetAt(Vec2 pixel, unsigned gestures) const;

 private:
  struct Area {
    Node* node;
    Rect rect;
    int order;
    unsigned gestures;
  };

  void Collect(Node& node, Rect visible);

  std::vector<Area> areas_;
};

/// The gestures that a node's running handlers take.
unsigned GesturesOf(const Node& node);

/// That node or the nearest above it which takes one of the gestures.
Node* NearestTaker(Node* node, unsigned gestures);

}  // namespace Engine
