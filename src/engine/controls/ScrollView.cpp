/*
 * Moves the content along one axis for drags, the wheel and calls, and lets it glide on after a
 * drag. Each move ends in Place, which keeps offset_ and the content's position in step. A drag
 * adds up its deltas in pulledTo_ while OnFrame measures the velocity from the offset; after the
 * release OnFrame leaves the motion to Coast. mayOvershoot_ tells Coast whether the offset may lie
 * beyond an end on its way back.
 */
#include "engine/controls/ScrollView.h"

#include "engine/layout/Binder.h"

namespace Engine {
namespace {

// Shares that are kept from one tick to the next.
constexpr float kGlide = 0.96f;
constexpr float kGlideBeyondEnd = 0.55f;
constexpr float kOvershootKept = 0.82f;
constexpr float kOldVelocityKept = 0.6f;

// A value that keeps a share of itself each tick would not reach zero for long, so anything
// smaller than this counts as zero and the glide ends.
constexpr float kStandstill = 0.3f;
// Stretch nears this but does not reach it: a pull of 640 beyond the end moves the content 640 *
// 320 / (640 + 640) = 160.
constexpr float kLongestStretch = 320;
constexpr float kPixelsPerNotch = 160;

/// How far the content follows a pull beyond its end: ever less.
float Stretch(float pull) { return pull * kLongestStretch / (std::abs(pull) + 2 * kLongestStretch); }

}  // namespace

void ScrollView::Bind(Binder& layout) {
  layout.Choice("direction", direction_, {"horizontal", "vertical"});
  layout.Property("inertia", hasInertia_);
  layout.Property("elastic", isElastic_);
  layout.Property("wheel", takesWheel_);
  if (GetNode().ChildCount() == 0) layout.Fail("a scroll view needs a child to scroll");
  content_ = &GetNode().Child(0);
  GetNode().SetClips(true);

  // The content starts at the view's start and spans it the other way.
  Box& box = content_->EditBox();
  const int across = 1 - Axis();
  box.start[Axis()] = box.start[Axis()].value_or(0);
  // A layout that sets any of the three across the axis keeps its own.
  if (!box.size[across] && !box.start[across] && !box.end[across]) box.start[across] = box.end[across] = 0.0f;
}

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  mayOvershoot_ = false;
  // A hidden view is not laid out; its first frame holds it to its ends.
  pulledTo_ = IsActive() ? Clamped(offset) : offset;
  Place(pulledTo_);
}

float ScrollView::Range() const { return std::max(content_->Size()[Axis()] - ViewLength(), 0.0f); }

float ScrollView::ViewLength() const { return GetNode().Size()[Axis()]; }

// Content that fits the view has no range to divide by, and counts as being at its start.
float ScrollView::Normalized() const { return Range() > 0 ? offset_ / Range() : 0; }

void ScrollView::SetNormalized(float position) {
  velocity_ = 0;
  mayOvershoot_ = isElastic_;
  pulledTo_ = position * Range();
  Place(pulledTo_);
}

void ScrollView::OnDisable() {
  dragging_ = mayOvershoot_ = false;
  velocity_ = 0;
}

void ScrollView::OnFrame() {
  if (dragging_) {
    // Blended with the earlier frames, so that one uneven frame before the release does not decide
    // the flick.
    velocity_ = Lerp(offset_ - lastFrameOffset_, velocity_, kOldVelocityKept);
    lastFrameOffset_ = offset_;
  } else if (offset_ != 0 || velocity_ != 0) {
    // Also runs at rest anywhere but at 0, which brings the offset back when the range has shrunk.
    Coast();
  }
}

// With a range of 500, an offset of 495 and a velocity of 20, the move would reach 515. If it may
// overshoot, 15 * 0.82 = 12.3 is kept beyond the end and the offset becomes 512.3; otherwise it is
// 500. The velocity drops to 11 either way.
void ScrollView::Coast() {
  const float moved = offset_ + velocity_;
  const float inside = Clamped(moved);
  float overshoot = mayOvershoot_ ? (moved - inside) * kOvershootKept : 0;
  velocity_ *= moved == inside ? kGlide : kGlideBeyondEnd;
  if (std::abs(velocity_) < kStandstill) velocity_ = 0;
  if (std::abs(overshoot) < kStandstill) overshoot = 0;
  if (velocity_ == 0 && overshoot == 0) mayOvershoot_ = false;
  Place(inside + overshoot);
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
  return sideways == (direction_ == Direction::Horizontal);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = 0;
  pulledTo_ = lastFrameOffset_ = offset_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // A larger offset places the content further along y but further back along x, so the deltas
  // take opposite signs for it to follow the pointer.
  pulledTo_ += direction_ == Direction::Vertical ? event.delta.y : -event.delta.x;
  const float inside = Clamped(pulledTo_);
  // pulledTo_ itself is not held to the ends, so pulling back retraces the same stretch.
  Place(isElastic_ ? inside + Stretch(pulledTo_ - inside) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  mayOvershoot_ = isElastic_;
  if (!hasInertia_) velocity_ = 0;
}

void ScrollView::OnWheel(const PointerEvent& event) { SetOffset(offset_ - event.wheel * kPixelsPerNotch); }

void ScrollView::Place(float offset) {
  offset_ = offset;
  content_->SetPosition(direction_ == Direction::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
}

}  // namespace Engine
