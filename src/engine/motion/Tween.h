#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Steps that change a node one after another; `Component::Animate` starts one. Each step begins from the value that
/// it finds. For two changes at once, start two tweens. The reference is for building the tween, not for keeping.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween(Component& owner, Node& target) : owner_(&owner), target_(&target) {}

  /// To a local position.
  Tween& MoveTo(Vec2 position, float seconds, Ease ease = Ease::Linear);
  Tween& MoveToWorld(Vec2 position, float seconds, Ease ease = Ease::Linear);
  Tween& ScaleTo(Vec2 scale, float seconds, Ease ease = Ease::Linear);
  Tween& RotateTo(float degrees, float seconds, Ease ease = Ease::Linear);
  /// The alpha of the node and all below it.
  Tween& FadeTo(float alpha, float seconds, Ease ease = Ease::Linear);
  Tween& Value(float from, float to, float seconds, Ease ease, std::function<void(float)> apply);
  Tween& Wait(float seconds);
  /// Calls back when the steps before it are complete.
  Tween& Then(std::function<void()> call);

  /// Plays all steps so many times in all, from the same start values.
  Tween& Repeat(int times);

 private:
  friend class Tweens;

  struct Step {
    float seconds = 0;
    Ease ease = Ease::Linear;
    std::function<Vec2(const Node&)> read;
    std::function<void(Node&, Vec2)> write;
    Vec2 to{};
    std::optional<Vec2> from;
  };

  Tween& Add(Step step);
  bool IsOver() const { return over_ || !owner_ || !target_; }
  void Advance(float seconds);
  void Apply(Step& step, float progress);
  void EndPass();

  Ref<Component> owner_;
  Ref<Node> target_;
  std::vector<Step> steps_;
  size_t stepsDone_ = 0;
  float elapsed_ = 0;
  int passesLeft_ = 1;
  bool over_ = false;
};

/// All running tweens.
class Tweens : public Service<Tweens> {
 public:
  Tween& Start(Component& owner, Node& target);
  void Cancel(const Node& target);
  void Tick();

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace Engine
