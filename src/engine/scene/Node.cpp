/*
 * Keeps the scene tree whole while callbacks change it. A move goes through Detach, which takes
 * the owning pointer out of the old parent, and Adopt, which puts it into the new one and renews
 * what depends on the parent. Shown state is first spread down the tree and then told to the
 * components. A destroyed node is marked with all below it and handed to the stage, so code still
 * running in it does not lose its memory.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/motion/Tween.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace Engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

// The parentless top and the level below it are left out of longer paths: in Top, Scene, Panel,
// Title the last gives "Panel/Title", while Scene itself gives "Scene".
std::string Node::Path() const {
  constexpr auto isTop = [](const Node* node) { return node == nullptr || node->parent_ == nullptr; };
  return isTop(parent_) || isTop(parent_->parent_) ? name_ : parent_->Path() + '/' + name_;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node* Node::Find(std::string_view name) const {
  std::vector<Node*> queue = Children();
  // The queue grows while it is read, which gives a search level by level; an index survives the
  // growth where an iterator would not.
  for (size_t i = 0; i < queue.size(); ++i) {
    const Node& node = *queue[i];
    if (node.name_ == name) return queue[i];
    for (const auto& child : node.children_) queue.push_back(child.get());
  }
  return nullptr;
}

Node& Node::AddChild(std::string name) {
  Node& child = Adopt(std::make_unique<Node>(std::move(name)));
  child.RefreshActive();
  return child;
}

void Node::SetParent(Node& parent) {
  if (IsDestroyed()) return;
  // Tested before anything is detached, because a cycle would cut the branch off from the tree.
  for (const Node* above = &parent; above != nullptr; above = above->parent_) {
    if (above == this) throw std::logic_error(Path() + " cannot become its own descendant");
  }
  parent.Adopt(Detach());
  RefreshActive();
}

void Node::SetParentInPlace(Node& parent) {
  const auto lengths = [](const Transform& t) { return Vec2{glm::length(t.x), glm::length(t.y)}; };
  const Vec2 position = WorldPosition();
  const Vec2 oldScale = lengths(parent_->WorldTransform());
  const Vec2 newScale = lengths(parent.WorldTransform());
  // Scale 1 under a parent of world scale 2 becomes 4 under one of 0.5, so the product stays 2. A
  // new scale of zero cannot be made up for and would divide by zero.
  if (newScale.x != 0 && newScale.y != 0) scale_ *= oldScale / newScale;
  SetParent(parent);
  SetWorldPosition(position);
}

void Node::BringToFront() {
  if (!IsDestroyed()) parent_->Adopt(Detach());
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  // The old place came from the former parent's layout.
  adopted.place_ = {};
  adopted.InheritCanvas();
  adopted.InvalidateLayout();
  if (IsDestroyed()) adopted.MarkTreeDestroyed();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  // From the back, where the short-lived ones are.
  const auto self = std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& n) { return n.get() == this; });
  std::unique_ptr<Node> owned = std::move(*self);
  // The base of a reverse iterator lies one past its element, so the next one's base is the
  // element itself.
  siblings.erase(std::next(self).base());
  parent_->InvalidateLayout();
  return owned;
}

void Node::InheritCanvas() {
  onCanvas_ = isCanvas_ || parent_->onCanvas_;
  for (const auto& child : children_) child->InheritCanvas();
}

void Node::Destroy() {
  if (IsDestroyed()) return;
  MarkTreeDestroyed();
  Stage::Instance().deadNodes_.push_back(Detach());
}

void Node::MarkTreeDestroyed() {
  MarkDestroyed();
  ++Stage::Instance().destructions_;
  active_ = false;
  for (const auto& component : components_) {
    component->MarkDestroyed();
    component->running_ = false;
  }
  for (const auto& child : children_) child->MarkTreeDestroyed();
}

void Node::DestroyAfter(float seconds) {
  Scheduler::Instance().Schedule(*this, seconds, 0, {}, [this] { Destroy(); });
}

void Node::DestroyChildren() {
  // Walks a copy, since Destroy takes the child out of the list.
  for (Node* child : Children()) child->Destroy();
}

void Node::CancelTweens() { Tweens::Instance().Cancel(*this); }

void Node::SetActive(bool active) {
  if (active == activeSelf_ || IsDestroyed()) return;
  activeSelf_ = active;
  parent_->InvalidateLayout();
  RefreshActive();
}

void Node::RefreshActive() {
  // The callbacks may change the tree, so none runs until it has been walked. One list serves every call, which saves
  // an allocation at each pooled effect shown or ended; a call from a callback uses the list's end, and gives it back.
  thread_local std::vector<Component*> touched;
  const size_t first = touched.size();
  SpreadActive(touched);
  const size_t end = touched.size();
  // By index, because a nested call may grow the list and move its storage. A component destroyed
  // by an earlier callback is still in memory, and its Refresh returns at once.
  for (size_t i = first; i < end; ++i) touched[i]->Refresh();
  touched.resize(first);
}

void Node::SpreadActive(std::vector<Component*>& touched) {
  const bool active = activeSelf_ && parent_->active_;
  // Nothing below can change if this node's state does not, so a child hidden by itself stops the
  // walk when its parent is shown.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) touched.push_back(component.get());
  for (const auto& child : children_) child->SpreadActive(touched);
}

Component& Node::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  attached.hooks_ = hooks;
  attached.serial_ = Stage::Instance().nextSerial_++;
  if (IsDestroyed()) attached.MarkDestroyed();
  if (attached.Has(Component::kMeasure)) InvalidateLayout();
  return attached;
}

int Node::EffectiveOrder() const {
  if (order_) return *order_;
  return parent_ != nullptr ? parent_->EffectiveOrder() : 0;
}

}  // namespace Engine
