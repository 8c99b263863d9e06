#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// Where the pointer is and how it has moved.
struct PointerEvent {
  /// Canvas pixels from the top left.
  Vec2 position{};
  /// The same point in world units.
  Vec2 world{};
  /// The movement since the last event, or since the press when a drag begins: canvas pixels with y up, like the
  /// position of a node.
  Vec2 delta{};
  /// Notches that the wheel was turned away from the player.
  float wheel = 0;
};

/// Makes a component's node catch the pointer. A gesture goes to the topmost such node under the pointer or, if that
/// does not take it, to the nearest above it in the tree that does; all of that node's handlers that take it get it.
///
/// A touch runs: down, begin drag, drag..., up, tap or drop, end drag. When another node takes the drag, as a list does
/// from a button in it, the pressed node gets its up at once and no tap.
class PointerHandler {
 public:
  enum Gesture : unsigned {
    kPress = 1,   ///< Down, up and tap.
    kDrag = 2,    ///< A drag that ends in a drop.
    kScroll = 4,  ///< A drag that drops nothing.
    kDrop = 8,    ///< A node that takes only this lets all other gestures through.
    kWheel = 16,
  };

  /// The gestures that it takes: `kDrag | kDrop`.
  virtual unsigned Gestures() const = 0;
  /// True while it takes them over its node's whole rectangle, from all below the node as well.
  virtual bool CoversChildren() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnTap(const PointerEvent&) {}

  /// The pointer went down where a drag would be this handler's.
  virtual void OnGrab() {}
  /// False leaves the drag that is about to begin to a handler further up, if there is one.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// A drag was released over this node.
  virtual void OnDrop(const PointerEvent&) {}

  virtual void OnWheel(const PointerEvent&) {}

 protected:
  virtual ~PointerHandler() = default;
};

}  // namespace Engine
