#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A window on its first child, the content, which the player drags, flicks or wheels along one axis. A drag across
/// that axis is left to a view around it, so lists can lie in a pager.
class ScrollView : public Component, public PointerHandler {
 public:
  enum class Direction { Horizontal, Vertical };

  Node& Content() const { return *content_; }

  /// Pixels from the top or left of the content.
  float Offset() const { return offset_; }
  /// Stops it there, or at the end that is nearest.
  void SetOffset(float offset);
  /// The largest offset: how much longer the content is than the view.
  float Range() const;

  /// 0 at the top or left, 1 at the other end, and beyond them while it is pulled too far.
  float Normalized() const;
  void SetNormalized(float position);

  bool IsDragging() const { return dragging_; }

  void Bind(Binder& layout) override;
  void OnDisable() override;
  void OnFrame() override;

  unsigned Gestures() const override { return takesWheel_ ? kScroll | kWheel : kScroll; }
  void OnGrab() override { velocity_ = 0; }
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  /// 0 when it scrolls sideways and 1 otherwise, as an index into a vector.
  int Axis() const { return static_cast<int>(direction_); }
  float ViewLength() const;

 private:
  void Place(float offset);
  float Clamped(float offset) const { return std::clamp(offset, 0.0f, Range()); }
  void Coast();

  Ref<Node> content_;
  Direction direction_ = Direction::Vertical;
  bool hasInertia_ = true;
  bool isElastic_ = true;
  bool takesWheel_ = true;

  float offset_ = 0;
  float velocity_ = 0;  // pixels a tick
  float pulledTo_ = 0;  // where the finger would have it, if the ends did not hold it back
  float lastFrameOffset_ = 0;
  bool dragging_ = false;
  bool mayOvershoot_ = false;
};

}  // namespace Engine
