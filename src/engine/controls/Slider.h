#pragma once

#include "engine/controls/ProgressBar.h"
#include "engine/input/Control.h"

namespace Engine {

/// A bar whose value the player sets by pressing or dragging along it. Its child "knob" marks the value.
class Slider : public ProgressBar, public Control {
 public:
  /// The player moved it. Raised after the layout's `change` handler.
  Event<float> changed;

  void Bind(Binder& layout) override;
  void OnFrame() override;

  const Action& MainAction() const override { return change_; }
  unsigned Gestures() const override { return kPress | kScroll; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  /// How far the knob can move.
  float Travel() const;

  Action change_;
  Ref<Node> knob_;
};

}  // namespace Engine
