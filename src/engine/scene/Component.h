#pragma once

#include <array>
#include <bit>
#include <functional>
#include <string_view>

#include "engine/Fwd.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// The behaviour of a node. Its delayed calls, routines and tweens end with it.
class Component : public Object {
 public:
  /// The callbacks that cost something every tick, and so are only made to those that override them.
  enum Hook : uint8_t { kFixedStep = 1, kFrame = 2, kDraw = 4, kMeasure = 8 };

  /// Takes fields, properties and tap handlers from the layout. Runs at load, hidden or not, before any `OnCreate`.
  virtual void Bind(Binder&) {}
  /// Once, inside the call that creates the node active or first shows it.
  virtual void OnCreate() {}
  /// Each time the component comes to be shown and enabled.
  virtual void OnEnable() {}
  /// Each time that ends, but for destruction.
  virtual void OnDisable() {}
  /// Once, before its first step.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// The game goes to the background, and comes back.
  virtual void OnPause() {}
  virtual void OnResume() {}
  /// At the end of the tick that destroyed it, if `OnCreate` ever ran.
  virtual void OnDestroy() {}

  /// Hands its quads to the painter. Drawing only reads.
  virtual void OnDraw(Painter&) const {}
  /// The size that its content wants, for a node whose layout leaves that open. `width` may be infinite.
  virtual Vec2 Measure([[maybe_unused]] float width) const { return {}; }

  Node& GetNode() const { return *node_; }
  /// The name that layouts know its class by; empty for one that was added by code.
  std::string_view ClassName() const { return className_; }
  bool Has(Hook hook) const { return (hooks_ & hook) != 0; }

  /// Shows or hides its node.
  void SetActive(bool active);
  /// Whether its node and all above it are shown.
  bool IsActive() const;
  /// Whether its own node is shown, whatever those above it are.
  bool IsActiveSelf() const;
  Vec2 WorldPosition() const;

  /// A disabled component gets no steps, frames or input and draws nothing; the rest of its node goes on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Shown and enabled.
  bool IsRunning() const { return running_; }

  /// Removes this component alone from its node.
  void DestroyComponent();

  template <class T>
  void CallLater(float seconds, void (T::*method)()) {
    Schedule(seconds, kOnce, KeyOf(method), Bound(method));
  }
  void CallLater(float seconds, std::function<void()> call) { Schedule(seconds, kOnce, {}, std::move(call)); }
  template <class T>
  void CallRepeating(float firstAfter, float interval, void (T::*method)()) {
    Schedule(firstAfter, std::max(interval, kTickSeconds), KeyOf(method), Bound(method));
  }
  template <class T>
  void CancelCall(void (T::*method)()) {
    Unschedule(KeyOf(method));
  }
  template <class T>
  bool IsCallPending(void (T::*method)()) const {
    return IsScheduled(KeyOf(method));
  }
  void CancelCalls();

  /// Runs the routine up to its first wait. On a hidden node it does not start.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines();

  /// Starts a tween of a node, its own unless given: `Animate().ScaleTo({1, 1}, 0.2f, Ease::OutQuad)`.
  /// `Node::CancelTweens` ends it, and so does the end of either the node or this component.
  Tween& Animate();
  Tween& Animate(Node& target);

  /// The bytes of a method pointer, by which a delayed call is cancelled.
  using CallKey = std::array<uintptr_t, 2>;

 private:
  friend class Node;
  friend class Scheduler;
  friend class Stage;
  friend class TemplateBuilder;

  static constexpr float kOnce = 0;

  template <class T>
  static CallKey KeyOf(void (T::*method)()) {
    return std::bit_cast<CallKey>(method);
  }
  template <class T>
  std::function<void()> Bound(void (T::*method)()) {
    return [self = static_cast<T*>(this), method] { (self->*method)(); };
  }
  void Schedule(float seconds, float interval, CallKey key, std::function<void()> call);
  void Unschedule(CallKey key);
  bool IsScheduled(CallKey key) const;

  /// Makes the callbacks that its node's and its own present state call for.
  void Refresh();

  Node* node_ = nullptr;
  std::string_view className_;
  uint64_t serial_ = 0;
  uint8_t hooks_ = 0;
  uint8_t enrolled_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool hasRoutines_ = false;
};

/// Which hooks a class overrides. One that is not the base's own, or cannot be seen from here, is an override.
template <class T>
constexpr uint8_t HooksOf() {
  using Plain = void (Component::*)();
  constexpr bool step = requires(Plain p) { p = &T::OnFixedStep; };
  constexpr bool frame = requires(Plain p) { p = &T::OnFrame; };
  constexpr bool draw = requires(decltype(&Component::OnDraw) p) { p = &T::OnDraw; };
  constexpr bool measure = requires(decltype(&Component::Measure) p) { p = &T::Measure; };
  return (step ? 0 : Component::kFixedStep) | (frame ? 0 : Component::kFrame) | (draw ? 0 : Component::kDraw) |
         (measure ? 0 : Component::kMeasure);
}

/// Gives a component that a scene holds once an accessor. It answers from before the scene's first `OnCreate`, hidden
/// or not, and null after its scene: `class LobbyUI : public Component, public SceneInstance<LobbyUI>`.
template <class T>
class SceneInstance {
 public:
  static T* Instance() {
    T* instance = static_cast<T*>(instance_);
    return instance != nullptr && !instance->IsDestroyed() ? instance : nullptr;
  }

 protected:
  SceneInstance() { instance_ = this; }
  ~SceneInstance() {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline SceneInstance* instance_ = nullptr;
};

}  // namespace Engine
