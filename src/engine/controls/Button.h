#pragma once

#include <optional>
#include <string>

#include "engine/draw/Image.h"
#include "engine/input/Control.h"

namespace Engine {

/// A picture, or a bare area, that can be tapped. It shrinks a little while it is pressed.
class Button : public Image, public Control {
 public:
  /// Raised after the layout's `tap` handler.
  Event<> tapped;

  /// Marks it as the chosen one of its kind: it shows its `selectedPicture` and its child named "selected".
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }

  void Bind(Binder& layout) override;
  void OnDisable() override { Rise(); }

  const Action& MainAction() const override { return tap_; }
  unsigned Gestures() const override { return kPress; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnTap(const PointerEvent&) override;

 private:
  /// The node's scale before and during a press.
  struct Press {
    Vec2 rest;
    Vec2 sunk;
  };

  void Sink();
  void Rise();

  Action tap_;
  Action down_;
  Action up_;
  std::string plainPicture_;
  std::string selectedPicture_;
  Ref<Node> selectedMark_;
  std::optional<Press> press_;
  bool sinks_ = true;
  bool selected_ = false;
};

/// A button that every tap switches on or off, before its handler is called with the new state.
class Toggle : public Button {
 public:
  bool IsOn() const { return IsSelected(); }
  /// Calls no handler.
  void SetOn(bool on) { SetSelected(on); }

  void OnTap(const PointerEvent& event) override;
};

}  // namespace Engine
