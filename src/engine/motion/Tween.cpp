/*
 * Queues steps on a tween and plays them one after another, as often as asked. The building
 * methods each append a step and return the tween for chaining. Tweens owns the running ones,
 * advances each by a tick and drops those that are over.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

namespace Engine {

Tween& Tween::Add(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

Tween& Tween::MoveTo(Vec2 position, float seconds, Ease ease) {
  return Add({seconds, ease, &Node::Position, &Node::SetPosition, position});
}

Tween& Tween::MoveToWorld(Vec2 position, float seconds, Ease ease) {
  return Add({seconds, ease, &Node::WorldPosition, &Node::SetWorldPosition, position});
}

Tween& Tween::ScaleTo(Vec2 scale, float seconds, Ease ease) {
  return Add({seconds, ease, &Node::Scale, [](Node& node, Vec2 value) { node.SetScale(value); }, scale});
}

Tween& Tween::RotateTo(float degrees, float seconds, Ease ease) {
  // Steps work on two numbers; a single one fills both, and the first is used when writing.
  return Add({seconds, ease, [](const Node& node) { return Vec2(node.Rotation()); },
              [](Node& node, Vec2 value) { node.SetRotation(value.x); }, Vec2(degrees)});
}

Tween& Tween::FadeTo(float alpha, float seconds, Ease ease) {
  return Add({seconds, ease, [](const Node& node) { return Vec2(node.Alpha()); },
              [](Node& node, Vec2 value) { node.SetAlpha(value.x); }, Vec2(alpha)});
}

Tween& Tween::Value(float from, float to, float seconds, Ease ease, std::function<void(float)> apply) {
  return Add({.seconds = seconds,
              .ease = ease,
              .write = [apply = std::move(apply)](Node&, Vec2 value) { apply(value.x); },
              .to = Vec2(to),
              .from = Vec2(from)});
}

// Nothing to write, so the step just takes up time.
Tween& Tween::Wait(float seconds) { return Add({.seconds = seconds}); }

Tween& Tween::Then(std::function<void()> call) {
  return Add({.write = [call = std::move(call)](Node&, Vec2) { call(); }, .from = Vec2()});
}

// Counts all passes, the first included: 3 plays the steps three times.
Tween& Tween::Repeat(int times) {
  passesLeft_ = times;
  return *this;
}

void Tween::Advance(float seconds) {
  elapsed_ += seconds;
  // At most one pass ends in a tick, or steps without length would repeat for ever.
  while (stepsDone_ < steps_.size()) {
    Step& step = steps_[stepsDone_];
    const bool complete = elapsed_ >= step.seconds;
    Apply(step, complete ? 1 : elapsed_ / step.seconds);
    // Writing may run a callback that cancels this tween, in which case no further step may run.
    if (!complete || IsOver()) return;
    // Time left over goes to the next step: after 0.6 seconds, a first step of 0.5 leaves 0.1 for
    // the second. A negative length must not add time.
    elapsed_ -= std::max(step.seconds, 0.0f);
    ++stepsDone_;
  }
  EndPass();
}

void Tween::Apply(Step& step, float progress) {
  if (!step.write) return;
  // Read when the step's turn comes, so it starts where the steps before it left the node. Later
  // passes reuse this start.
  if (!step.from) step.from = step.read(*target_);
  const float share = Eased(step.ease, progress);
  // The target is written as it is at the end, free of rounding.
  step.write(*target_, share == 1 ? step.to : *step.from + (step.to - *step.from) * share);
}

void Tween::EndPass() {
  stepsDone_ = 0;
  if (passesLeft_ == kForever || --passesLeft_ > 0) return;
  over_ = true;
}

Tween& Tweens::Start(Component& owner, Node& target) {
  // Each tween has its own allocation, so the returned reference survives growth of the list.
  return *tweens_.emplace_back(std::make_unique<Tween>(owner, target));
}

void Tweens::Cancel(const Node& target) {
  for (const auto& tween : tweens_) {
    // Just marks it; Tick does the removing, so a callback may cancel while the list is being
    // walked.
    if (tween->target_ == &target) tween->over_ = true;
  }
}

void Tweens::Tick() {
  // Callbacks may start tweens. Those wait for the next tick because the count is taken
  // beforehand, and indexing still works if the list is reallocated.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    if (!tweens_[i]->IsOver()) tweens_[i]->Advance(kTickSeconds);
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace Engine
