/*
 * Sizes are asked of the content from the bottom up, and rectangles are handed out from the top
 * down. Settle climbs to the topmost canvas node and arranges from there, so a parent has its size
 * before its children are placed. PlaceChildren sends a child either through the row, column or
 * grid code or through its anchors, and Apply stores the result in the node. Wanted answers
 * content sizes and caches them in the node, as one pass may ask for them repeatedly. Widths are
 * settled before heights, since wrapped content gets its height from its width.
 */
#include "engine/scene/Arranger.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr float kOpen = std::numeric_limits<float>::infinity();

bool IsOpen(float length) { return std::isinf(length); }

// The spare length may be negative, and End or Center then let the content stick out. Stretch
// counts as Center here.
float Offset(Align align, float spare) {
  if (align == Align::Start) return 0;
  return align == Align::End ? spare : spare / 2;
}

float Margins(const Box& box, int axis) { return box.start[axis].value_or(0) + box.end[axis].value_or(0); }

// Three children with a gap of 10 need 20. The test also keeps a count of zero out of the unsigned
// subtraction, which would wrap round.
float Gaps(const Box& box, int axis, size_t count) { return count > 1 ? box.gap[axis] * (count - 1) : 0; }

bool MeasuresItself(const Node& node) {
  return std::any_of(node.Components().begin(), node.Components().end(),
                     [](const auto& component) { return component->Has(Component::kMeasure); });
}

// A node with both anchors on an axis spans the room between them. One with neither fills its
// parent only if it is free and does not measure itself; otherwise it takes its content's size and
// is centred.
bool Stretches(const Node& node, int axis) {
  const Box& box = node.GetBox();
  if (box.start[axis] && box.end[axis]) return true;
  return !box.start[axis] && !box.end[axis] && box.flow == Flow::Free && !MeasuresItself(node);
}

/// What starts at the left of a mask may run on behind its right edge, to be scrolled into view.
bool MayOverhang(const Node& node) { return node.Parent()->Clips() && node.GetBox().start[kX]; }

}  // namespace

void Arranger::Settle(const Node& node) {
  // A component may ask for a size while it is being measured; it then gets the last one.
  static bool arranging = false;
  if (arranging) return;
  // The destructor clears the flag even when a Measure throws; left set, it would turn later calls
  // of Settle into no-ops.
  struct Guard {
    Guard() { arranging = true; }
    ~Guard() { arranging = false; }
  } guard;
  SettlePath(const_cast<Node&>(node));  // sizes and places are a cache of what the boxes say
}

void Arranger::SettlePath(Node& node) {
  Node& parent = *node.parent_;
  if (!parent.onCanvas_) {
    Arrange(node, {node.box_.size[kX].value_or(kCanvasSize.x), node.box_.size[kY].value_or(kCanvasSize.y)});
    return;
  }
  SettlePath(parent);
  // Arranging the parent has already placed a shown node. A hidden one is laid out as if shown
  // among its siblings, but only its own placement is applied, so theirs stay as they are.
  if (node.activeSelf_) return;
  for (const Placement& placement : PlaceChildren(parent, parent.size_, &node)) {
    if (placement.node == &node) Apply(placement, parent.size_);
  }
}

void Arranger::Arrange(Node& node, Vec2 size) {
  // An unchanged node of the same size ends the descent, so a change further down is only reached
  // if the nodes above it are flagged too.
  if (!node.needsLayout_ && node.size_ == size) return;
  node.needsLayout_ = false;
  node.size_ = size;
  if (node.children_.empty()) return;
  for (const Placement& placement : PlaceChildren(node, size, nullptr)) Apply(placement, size);
}

void Arranger::Apply(const Placement& placement, Vec2 parentSize) {
  // Turns a corner measured downwards from the top left into the offset between the two centres,
  // with y up. In a parent of 300 by 200, a child of 100 by 40 with its corner at (10, 20) gets
  // (-90, 60).
  placement.node->place_ = (placement.corner + (placement.size - parentSize) / 2.0f) * Vec2{1, -1};
  Arrange(*placement.node, placement.size);
}

Arranger::Placements Arranger::PlaceChildren(const Node& parent, Vec2 size, const Node* alsoHidden) {
  const bool isFree = parent.box_.flow == Flow::Free;
  Placements placements;
  if (!isFree) {
    placements = FlowingChildren(parent, alsoHidden);
    PlaceFlowing(parent.box_, size, placements);
  }
  for (const auto& child : parent.children_) {
    const bool counts = child->activeSelf_ || child.get() == alsoHidden;
    if (counts && (isFree || child->box_.floats)) placements.push_back(PlaceAnchored(*child, size));
  }
  return placements;
}

Arranger::Placement Arranger::PlaceAnchored(Node& child, Vec2 room) {
  const Box& box = child.box_;
  Placement placement{&child};
  for (const int axis : {kX, kY}) {
    const float between = std::max(room[axis] - Margins(box, axis), 0.0f);
    float& size = placement.size[axis];
    if (box.size[axis]) {
      size = *box.size[axis];
    } else if (Stretches(child, axis)) {
      size = between;
    } else {
      size = Wanted(child, axis, placement.size.x);
      if (axis == kX && room.x > 0 && !MayOverhang(child)) size = std::min(size, between);  // so that a text wraps
    }
    Align align = Align::Center;
    if (box.start[axis].has_value() != box.end[axis].has_value()) align = box.start[axis] ? Align::Start : Align::End;
    // In a room of 300, a child 100 wide with only a right margin of 20 has 180 to spare and
    // starts there, which puts its right edge at 280.
    placement.corner[axis] = box.start[axis].value_or(0) + Offset(align, room[axis] - Margins(box, axis) - size);
  }
  return placement;
}

Arranger::Placements Arranger::FlowingChildren(const Node& parent, const Node* alsoHidden) {
  Placements placements;
  for (const auto& child : parent.children_) {
    if ((child->activeSelf_ || child.get() == alsoHidden) && !child->box_.floats) placements.push_back({child.get()});
  }
  return placements;
}

Vec2 Arranger::PlaceFlowing(const Box& box, Vec2 size, std::span<Placement> children) {
  const Vec2 padding = box.paddingStart + box.paddingEnd;
  const Vec2 room = glm::max(size - padding, Vec2{});
  const Vec2 used = box.flow == Flow::Grid ? PlaceGrid(box, room, children) : PlaceLine(box, room, children);
  for (Placement& child : children) child.corner += box.paddingStart;
  return used + padding;
}

Vec2 Arranger::PlaceLine(const Box& box, Vec2 room, std::span<Placement> children) {
  const int along = box.flow == Flow::Row ? kX : kY;
  const int across = 1 - along;
  Vec2 used{};
  // Widths first, because heights depend on them.
  if (along == kX) SizeAlong(box, along, room[along], children);
  used[across] = SizeAcross(box, across, room[across], children);
  if (along == kY) SizeAlong(box, along, room[along], children);

  used[along] = Gaps(box, along, children.size());
  for (const Placement& child : children) used[along] += child.size[along];
  float next = IsOpen(room[along]) ? 0 : Offset(box.justify, room[along] - used[along]);
  for (Placement& child : children) {
    child.corner[along] = next;
    child.corner[across] = Offset(box.align, used[across] - child.size[across]);
    next += child.size[along] + box.gap[along];
  }
  return used;
}

// Shares out what the room leaves after the gaps and first sizes. With 300 of room, two gaps of
// 10, a fixed 100 and two unsized children that grow by 1 and 3, 180 is left and they get 45 and
// 135. When room is short, children without a size of their own shrink by one factor: 150 and 100
// in 200 become 120 and 80.
void Arranger::SizeAlong(const Box& box, int axis, float room, std::span<Placement> children) {
  float spare = room - Gaps(box, axis, children.size());
  float shares = 0;
  float shrinkable = 0;
  for (Placement& child : children) {
    const Box& own = child.node->box_;
    const bool grows = own.grow > 0 && !IsOpen(room);
    // A growing child starts from its own size or zero, not from its content, except in open room,
    // where there is nothing to share out.
    child.size[axis] = grows ? own.size[axis].value_or(0) : Wanted(*child.node, axis, child.size.x);
    spare -= child.size[axis];
    shares += own.grow;
    if (!own.size[axis]) shrinkable += child.size[axis];
  }
  if (IsOpen(room)) return;
  for (Placement& child : children) {
    const Box& own = child.node->box_;
    if (spare > 0 && shares > 0) child.size[axis] += spare * own.grow / shares;
    if (spare < 0 && !own.size[axis] && shrinkable > 0) child.size[axis] *= std::max(1 + spare / shrinkable, 0.0f);
  }
}

float Arranger::SizeAcross(const Box& box, int axis, float room, std::span<Placement> children) {
  float largest = 0;
  for (Placement& child : children) {
    const bool stretches = box.align == Align::Stretch && !child.node->box_.size[axis];
    child.size[axis] = stretches && !IsOpen(room) ? room : Wanted(*child.node, axis, child.size.x);
    if (!child.node->box_.size[axis]) child.size[axis] = std::min(child.size[axis], room);
    largest = std::max(largest, child.size[axis]);
  }
  return IsOpen(room) ? largest : room;
}

Vec2 Arranger::PlaceGrid(const Box& box, Vec2 room, std::span<Placement> children) {
  const size_t columns = box.columns;
  float cell = std::max((room.x - Gaps(box, kX, columns)) / columns, 0.0f);
  if (IsOpen(room.x)) {
    cell = 0;
    for (const Placement& child : children) cell = std::max(cell, Wanted(*child.node, kX, 0));
  }
  const float width = cell * columns + Gaps(box, kX, columns);

  float top = 0;
  for (size_t first = 0; first < children.size(); first += columns) {
    const std::span<Placement> row = children.subspan(first, std::min(columns, children.size() - first));
    for (Placement& child : row) child.size.x = child.node->box_.size[kX].value_or(cell);
    // The first pass, without a limit, finds the tallest child of the row; the second stretches
    // the others to that height.
    const float height = SizeAcross(box, kY, kOpen, row);
    SizeAcross(box, kY, height, row);
    // A short last row is justified as a block: one cell of 100 in a width of 320 leaves 220, so
    // Center starts it at 110.
    float left = Offset(box.justify, width - cell * row.size() - Gaps(box, kX, row.size()));
    for (Placement& child : row) {
      child.corner = {left + (cell - child.size.x) / 2, top + Offset(box.align, height - child.size.y)};
      left += cell + box.gap.x;
    }
    top += height + box.gap.y;
  }
  // The loop adds a gap below the last row too, which comes off again here.
  return {width, children.empty() ? 0 : top - box.gap.y};
}

float Arranger::Wanted(Node& node, int axis, float width) {
  if (node.box_.size[axis]) return *node.box_.size[axis];
  if (axis == kX) {
    if (!node.contentWidth_) node.contentWidth_ = MeasureContent(node, kOpen).x;
    return *node.contentWidth_;
  }
  if (!node.contentAtWidth_ || node.contentAtWidth_->x != width) {
    node.contentAtWidth_ = Vec2{width, MeasureContent(node, width).y};
  }
  return node.contentAtWidth_->y;
}

Vec2 Arranger::MeasureContent(const Node& node, float width) {
  Placements children = FlowingChildren(node, nullptr);
  if (node.box_.flow != Flow::Free) return PlaceFlowing(node.box_, {width, kOpen}, children);

  Vec2 size{};
  if (MeasuresItself(node)) {
    for (const auto& component : node.components_) size = glm::max(size, component->Measure(width));
    return size;
  }
  for (const Placement& child : children) {
    const Box& box = child.node->box_;
    const float childWidth = IsOpen(width) ? Wanted(*child.node, kX, 0) : PlaceAnchored(*child.node, {width, 0}).size.x;
    size = glm::max(size, {childWidth + Margins(box, kX), Wanted(*child.node, kY, childWidth) + Margins(box, kY)});
  }
  return size;
}

}  // namespace Engine
