#pragma once

#include <string>

#include "engine/controls/RecyclingList.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace Engine {

inline constexpr Vec2 kCentre = kCanvasSize / 2.0f;

/// Reports the `gestures` that reach it, and the indices that it is filled with as a cell.
class Probe : public Component, public PointerHandler, public ListCell {
 public:
  Vec2 travelled{};

  void Bind(Binder& layout) override;
  unsigned Gestures() const override { return gestures_; }
  void OnPointerDown(const PointerEvent&) override { Report("down"); }
  void OnPointerUp(const PointerEvent&) override { Report("up"); }
  void OnTap(const PointerEvent&) override { Report("tap"); }
  void OnBeginDrag(const PointerEvent&) override { Report("begin"); }
  void OnDrag(const PointerEvent& event) override { travelled += event.delta; }
  void OnDrop(const PointerEvent&) override { Report("drop"); }
  void OnEndDrag(const PointerEvent&) override { Report("end"); }
  void ScrollCellIndex(int index) override;

 private:
  void Report(const std::string& what) const;

  int gestures_ = 0;
};

/// Operates controls through the input queue, on a screen whose handlers report that they were called.
class ControlTest : public Testing::EngineTest {
 protected:
  ControlTest();

  /// Replaces the screen by one with these children.
  void Open(const std::string& children);
  /// What handlers and probes have reported since it was last asked.
  static std::string Heard();

  // Each takes a tick.
  void PressAt(Vec2 pixel);
  void MoveTo(Vec2 pixel);
  void ReleaseAt(Vec2 pixel);
  void TapAt(Vec2 pixel);
  /// Presses, moves in a few steps and releases.
  void DragBy(Vec2 from, Vec2 distance);
};

}  // namespace Engine
