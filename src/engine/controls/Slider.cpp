/*
 * Turns a press or drag along the bar into a value and moves the knob to match on each frame. Both
 * use Travel, one conversion undoing the other.
 */
#include "engine/controls/Slider.h"

#include "engine/layout/Binder.h"

namespace Engine {

void Slider::Bind(Binder& layout) {
  ProgressBar::Bind(layout);
  layout.Field("knob", knob_);
  layout.Connect("change", change_);
}

void Slider::OnFrame() { knob_->SetPosition({(Value() - 0.5f) * Travel(), 0}); }

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const float before = Value();
  SetValue(GetNode().WorldTransform().Unapply(CanvasToWorld(event.position)).x / Travel() + 0.5f);
  // Compared after SetValue has held it to 0..1, so dragging on past an end calls no handler.
  if (Value() == before) return;
  change_.Invoke({.value = Value()});
  if (!IsDestroyed()) changed.Raise(Value());
}

// At least 1, because OnDrag divides by it.
float Slider::Travel() const { return std::max(GetNode().Size().x - knob_->Size().x, 1.0f); }

}  // namespace Engine
