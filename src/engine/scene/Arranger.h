#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

/// Gives the nodes of a canvas their sizes and places, from what their `Box`es ask. It only visits what has changed.
class Arranger {
 public:
  /// Brings the layout of the node's canvas up to date, and that of the node itself even if it is hidden.
  static void Settle(const Node& node);

 private:
  /// A child's rectangle, from the top left corner of its parent downwards.
  struct Placement {
    Node* node;
    Vec2 corner{};
    Vec2 size{};
  };
  using Placements = std::vector<Placement>;

  static void SettlePath(Node& node);
  static void Arrange(Node& node, Vec2 size);
  static void Apply(const Placement& placement, Vec2 parentSize);

  static Placements PlaceChildren(const Node& parent, Vec2 size, const Node* alsoHidden);
  static Placement PlaceAnchored(Node& child, Vec2 room);
  static Placements FlowingChildren(const Node& parent, const Node* alsoHidden);
  /// These take a size that may be infinite on either axis and answer the size used.
  static Vec2 PlaceFlowing(const Box& box, Vec2 size, std::span<Placement> children);
  static Vec2 PlaceLine(const Box& box, Vec2 room, std::span<Placement> children);
  static Vec2 PlaceGrid(const Box& box, Vec2 room, std::span<Placement> children);
  static void SizeAlong(const Box& box, int axis, float room, std::span<Placement> children);
  static float SizeAcross(const Box& box, int axis, float room, std::span<Placement> children);

  /// Its own size on an axis, or its content's. A height depends on the width.
  static float Wanted(Node& node, int axis, float width);
  static Vec2 MeasureContent(const Node& node, float width);
};

}  // namespace Engine
