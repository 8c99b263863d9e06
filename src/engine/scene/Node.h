#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Box.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A place in a scene's tree. It owns its children and components.
///
/// x runs right and y up everywhere, and a node's rectangle is centred on its origin. Below a canvas, local units are
/// canvas pixels and the position is an offset from where the layout puts the node. World positions are always in
/// world units, so the interface and the battlefield can exchange them.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return name_; }
  /// The names from below the scene's root down to this node, joined by "/".
  std::string Path() const;

  // The tree.
  Node* Parent() const { return parent_; }
  /// A copy of the list, so the children may be moved or destroyed while it is walked.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  /// The nearest node of that name below this one, hidden or not.
  Node* Find(std::string_view name) const;
  Node& AddChild(std::string name);
  /// Makes it the last child of another node, at the same local position.
  void SetParent(Node& parent);
  /// The same, staying where it is in the world.
  void SetParentInPlace(Node& parent);
  /// Makes it the last of its siblings, which is drawn on top.
  void BringToFront();

  /// Its `Ref`s test false at once and it leaves the tree; its memory goes at the end of the tick.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  void CancelTweens();

  void SetActive(bool active);
  /// Whether it and all above it are shown.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return activeSelf_; }

  // Components. `T` may be any class that one derives from.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), HooksOf<T>()).Refresh();
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// On this node or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own != nullptr || parent_ == nullptr ? own : parent_->GetInParents<T>();
  }
  /// On this node or the first below it, hidden or not.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; found == nullptr && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    Visit([&](const Node& node) {
      if (T* match = node.Get<T>()) all.push_back(match);
    });
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Calls `visit` for this node and all below it, parents first. It must not change the tree.
  template <class Visitor>
  void Visit(const Visitor& visit) const {
    visit(*this);
    for (const auto& child : children_) child->Visit(visit);
  }

  // The transform.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position) { position_ = position; }
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = {scale, scale}; }
  /// Degrees, counter-clockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  /// From its own coordinates to its parent's, as last laid out.
  Transform LocalTransform() const;
  Transform WorldTransform() const;

  // The rectangle.
  bool IsOnCanvas() const { return onCanvas_; }
  /// Its size after layout. Off the canvas it is the size given, or zero.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  const Box& GetBox() const { return box_; }
  /// For changing what it asks of the layout.
  Box& EditBox();
  /// Tells the layout that what `Measure` answers has changed.
  void InvalidateLayout();
  /// The upright rectangle around it, in canvas pixels from the top left.
  Rect CanvasRect() const;

  // How it and all below it are drawn and touched.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  /// The depth order: higher is drawn later, equals in tree order. Without one it has its parent's.
  std::optional<int> Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }
  int EffectiveOrder() const;
  /// Whether its rectangle masks what lies below it in the tree.
  bool Clips() const { return clips_; }
  void SetClips(bool clips) { clips_ = clips; }
  /// False lets the pointer pass through it and all below it.
  bool IsTouchable() const { return touchable_; }
  void SetTouchable(bool touchable) { touchable_ = touchable; }

 private:
  friend class Arranger;
  friend class Component;
  friend class Stage;
  friend class TemplateBuilder;

  Component& Attach(std::unique_ptr<Component> component, uint8_t hooks);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void InheritCanvas();
  /// Brings `active_` up to date here and below, and then tells the components.
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& touched);
  void MarkTreeDestroyed();
  /// Turns a plain local transform and moves it for a pivot off the centre, which few nodes have.
  void TurnAndPivot(Transform& local) const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 position_{};
  Vec2 scale_{1, 1};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 place_{};  // where the layout put its centre
  Vec2 size_{};
  float rotation_ = 0;
  float alpha_ = 1;
  std::optional<int> order_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool clips_ = false;
  bool touchable_ = true;
  bool isCanvas_ = false;
  bool onCanvas_ = false;
  bool needsLayout_ = true;
  Box box_;
  // What its content last measured: the width without a limit, and a width with the height at that width.
  std::optional<float> contentWidth_;
  std::optional<Vec2> contentAtWidth_;
};

}  // namespace Engine
