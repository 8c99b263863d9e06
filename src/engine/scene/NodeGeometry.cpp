/*
 * Works out where a node stands from its own scale, rotation, pivot and offsets, carried up
 * through its parents. The topmost node counts as the identity, so its own transform has no
 * effect. World queries and Size() let Arranger settle a canvas node before reading it, while size
 * edits mark the node and its canvas ancestors stale.
 */
#include "engine/scene/Arranger.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace Engine {
namespace {

Transform ComposeUpwards(const Node& node) {
  return node.Parent() != nullptr ? ComposeUpwards(*node.Parent()) * node.LocalTransform() : Transform{};
}

}  // namespace

// Only the plain case, which is small enough for the compiler to take into WorldPosition, asked hundreds of times a
// tick in a crowded battle.
Transform Node::LocalTransform() const {
  Transform local{{scale_.x, 0}, {0, scale_.y}, place_ + position_};
  if (rotation_ != 0 || pivot_ != Vec2{0.5f, 0.5f}) TurnAndPivot(local);
  return local;
}

void Node::TurnAndPivot(Transform& local) const {
  if (rotation_ != 0) {
    const Vec2 turn = DirectionOf(rotation_);
    local.x = turn * scale_.x;
    local.y = Vec2{-turn.y, turn.x} * scale_.y;
  }
  if (pivot_ != Vec2{0.5f, 0.5f}) {
    // On a canvas this reads size_ directly, as Size() would settle the layout again. With pivot
    // (0, 0.5), size 100 by 40 and scale 2, `fixed` is (-50, 0) and maps to (-100, 0), so the
    // origin moves by (50, 0) and the left edge stays put.
    const Vec2 fixed = (pivot_ - 0.5f) * (onCanvas_ ? size_ : Size());
    local.origin += fixed - local.Direction(fixed);
  }
}

Transform Node::WorldTransform() const {
  if (onCanvas_) Arranger::Settle(*this);
  return ComposeUpwards(*this);
}

Vec2 Node::WorldPosition() const {
  if (onCanvas_) Arranger::Settle(*this);
  Vec2 point{};
  for (const Node* node = this; node->parent_ != nullptr; node = node->parent_) {
    point = node->LocalTransform().Apply(point);
  }
  return point;
}

void Node::SetWorldPosition(Vec2 position) {
  if (onCanvas_) Arranger::Settle(*this);
  // Cleared first, so that LocalTransform().origin holds only place_ and the pivot's shift, which
  // are then taken off the target. The node must have a parent.
  position_ = {};
  position_ = ComposeUpwards(*parent_).Unapply(position) - LocalTransform().origin;
}

Vec2 Node::Size() const {
  if (!onCanvas_) return {box_.size[0].value_or(0), box_.size[1].value_or(0)};
  Arranger::Settle(*this);
  return size_;
}

void Node::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Node::SetWidth(float width) {
  // An unset width differs from every number, so even 0 counts as an edit then; repeating a width
  // leaves the layout valid.
  if (box_.size[0] != width) EditBox().size[0] = width;
}

void Node::SetHeight(float height) {
  if (box_.size[1] != height) EditBox().size[1] = height;
}

Box& Node::EditBox() {
  InvalidateLayout();
  return box_;
}

void Node::InvalidateLayout() {
  for (Node* node = this; node != nullptr && node->onCanvas_; node = node->parent_) {
    node->needsLayout_ = true;
    node->contentWidth_.reset();
    node->contentAtWidth_.reset();
  }
}

Rect Node::CanvasRect() const {
  const Transform world = WorldTransform();
  const Vec2 size = Size();
  // Half the upright box around the turned node: at scale 1, a size of 2 by 1 turned by a quarter
  // reaches as far as 1 by 2.
  const Vec2 reach = (glm::abs(world.x) * size.x + glm::abs(world.y) * size.y) * (kPixelsPerUnit / 2);
  const Vec2 center = WorldToCanvas(onCanvas_ ? world.origin : world.origin - Stage::Instance().CameraPosition());
  return {center - reach, center + reach};
}

}  // namespace Engine
