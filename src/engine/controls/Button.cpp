/*
 * Turns pointer events into the layout's handlers and shrinks the node during a press. A press
 * lasts while `press_` holds a value: Sink fills it, and Rise, on release or disabling, empties it
 * and restores the scale.
 */
#include "engine/controls/Button.h"

#include <utility>

#include "engine/layout/Binder.h"

namespace Engine {
namespace {

// A press takes this much off the longer side, but no more than that share, so that a wide row moves like a small key.
constexpr float kSinkPixels = 20;
constexpr float kDeepestSink = 0.1f;

}  // namespace

void Button::Bind(Binder& layout) {
  Image::Bind(layout);
  layout.Connect("tap", tap_);
  layout.Connect("down", down_);
  layout.Connect("up", up_);
  layout.Property("sinks", sinks_);
  // Taken before SetSelected below can replace the picture.
  plainPicture_ = GetPicture();
  layout.Property("selectedPicture", selectedPicture_);
  for (Node* child : GetNode().Children()) {
    if (child->Name() == "selected") selectedMark_ = child;
  }
  if (bool selected = false; layout.Property("selected", selected)) SetSelected(selected);
  if (bool interactable = true; layout.Property("interactable", interactable)) SetInteractable(interactable);
}

void Button::SetSelected(bool selected) {
  selected_ = selected;
  if (!selectedPicture_.empty()) SetPicture(selected ? selectedPicture_ : plainPicture_);
  if (selectedMark_) selectedMark_->SetActive(selected);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  Sink();
  down_.Invoke();
}

// Asks for an open press, not for IsInteractable: a button switched off while held still rises and
// calls `up`, but one whose press OnDisable has ended does not.
void Button::OnPointerUp(const PointerEvent&) {
  if (!press_) return;
  Rise();
  up_.Invoke();
}

void Button::OnTap(const PointerEvent&) {
  if (!IsInteractable()) return;
  tap_.Invoke({.on = selected_});
  // The handler may have destroyed this button.
  if (!IsDestroyed()) tapped.Raise();
}

void Button::Sink() {
  Node& node = GetNode();
  const float side = std::max({node.Size().x, node.Size().y, 1.0f});
  // A side of 400 gives 20 / 400 = 0.05; a side of 100 would give 0.2 and is held to 0.1. The
  // floor of 1 above avoids a division by zero.
  const float depth = sinks_ ? std::min(kSinkPixels / side, kDeepestSink) : 0;
  press_ = Press{node.Scale(), node.Scale() * (1 - depth)};
  node.SetScale(press_->sunk);
}

// Empties `press_` first, so a second call changes nothing.
void Button::Rise() {
  const std::optional<Press> press = std::exchange(press_, std::nullopt);
  // A scale that the game has set meanwhile stays.
  if (press && GetNode().Scale() == press->sunk) GetNode().SetScale(press->rest);
}

void Toggle::OnTap(const PointerEvent& event) {
  if (IsInteractable()) SetOn(!IsOn());
  Button::OnTap(event);
}

}  // namespace Engine
