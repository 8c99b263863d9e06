/*
 * Carries a component through its life: Refresh compares what the node's and its own state ask for
 * with what has been announced, and makes the missing callbacks in order. Delayed calls, routines
 * and tweens are passed on to the scheduler and the tween service with this component as their
 * owner.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace Engine {

void Component::SetActive(bool active) { node_->SetActive(active); }
bool Component::IsActive() const { return node_->IsActive(); }
bool Component::IsActiveSelf() const { return node_->IsActiveSelf(); }
Vec2 Component::WorldPosition() const { return node_->WorldPosition(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Refresh();
}

void Component::Refresh() {
  if (IsDestroyed()) return;
  if (IsActive() && !created_) {
    // Set before the callback, so that an OnCreate which toggles its node is not run again.
    // OnCreate may also destroy the component or hide the node, hence the fresh tests after it.
    created_ = true;
    OnCreate();
    if (IsDestroyed()) return;
  }
  if (!IsActive()) StopRoutines();

  const bool shouldRun = IsActive() && enabled_;
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (running_) {
    Stage::Instance().Enrol(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::DestroyComponent() {
  if (IsDestroyed()) return;
  MarkDestroyed();
  running_ = false;
  auto& siblings = node_->components_;
  const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Ownership moves to the stage before the emptied slot is erased, so this object outlives a call
  // made from its own methods.
  Stage::Instance().deadComponents_.push_back(std::move(*self));
  siblings.erase(self);
}

void Component::Schedule(float seconds, float interval, CallKey key, std::function<void()> call) {
  Scheduler::Instance().Schedule(*this, seconds, interval, key, std::move(call));
}

void Component::Unschedule(CallKey key) { Scheduler::Instance().Cancel(*this, key); }
bool Component::IsScheduled(CallKey key) const { return Scheduler::Instance().IsScheduled(*this, key); }
void Component::CancelCalls() { Scheduler::Instance().CancelAll(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  if (!IsActive() || IsDestroyed()) return RoutineId::None;
  // Set first, since the routine runs to its first wait inside Start and may hide the node;
  // StopRoutines then needs the flag.
  hasRoutines_ = true;
  return Scheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Scheduler::Instance().Stop(id); }

void Component::StopRoutines() {
  if (hasRoutines_) Scheduler::Instance().StopAll(*this);
  hasRoutines_ = false;
}

Tween& Component::Animate() { return Animate(*node_); }
Tween& Component::Animate(Node& target) { return Tweens::Instance().Start(*this, target); }

}  // namespace Engine
