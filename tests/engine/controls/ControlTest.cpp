/*
 * Turns what controls do into words in one string, so that a test compares a whole sequence of
 * callbacks with a single literal. Open builds a tree under a TestScreen, the pointer helpers
 * queue input and run ticks, and handlers and probes append through Hear. Heard hands the string
 * over and empties it, so an expectation covers just what came since the last one.
 */
#include "engine/controls/ControlTest.h"

#include <utility>

#include <fmt/format.h>

#include "engine/layout/Binder.h"

namespace Engine {
namespace {

std::string heard;

void Hear(const std::string& word) { heard += (heard.empty() ? "" : " ") + word; }

class TestScreen : public Component {
 public:
  void Bind(Binder& layout) override {
    layout.Tap("OnDown", &TestScreen::OnDown);
    layout.Tap("OnUp", &TestScreen::OnUp);
    layout.Tap("OnTap", &TestScreen::OnTap);
    layout.Tap("OnToggle", &TestScreen::OnToggle);
    layout.Tap("OnSlide", &TestScreen::OnSlide);
    layout.Tap("OnText", &TestScreen::OnText);
    layout.Tap("OnDestroyAll", &TestScreen::OnDestroyAll);
  }

 private:
  void OnDown() { Hear("down"); }
  void OnUp() { Hear("up"); }
  void OnTap(int arg) { Hear(fmt::format("tap{}", arg)); }
  void OnToggle(bool on) { Hear(on ? "on" : "off"); }
  void OnSlide(float value) { Hear(fmt::format("{:.0f}%", value * 100)); }
  void OnText(const std::string& text) { Hear(text); }
  void OnDestroyAll() {
    GetNode().DestroyChildren();
    Hear("destroyed");
  }
};

}  // namespace

void Probe::Bind(Binder& layout) { layout.Property("gestures", gestures_); }

void Probe::ScrollCellIndex(int index) { Hear(std::to_string(index)); }

void Probe::Report(const std::string& what) const { Hear(GetNode().Name() + "." + what); }

ControlTest::ControlTest() {
  Register<TestScreen>("TestScreen");
  Register<Probe>("Probe");
  // The string outlives the fixture, so words that one test left unread would otherwise turn up in
  // the next.
  heard.clear();
}

void ControlTest::Open(const std::string& children) {
  Root().DestroyChildren();
  BuildOnCanvas(R"(<Node component="TestScreen">)" + children + "</Node>");
  Tick();
}

std::string ControlTest::Heard() { return std::exchange(heard, {}); }

void ControlTest::PressAt(Vec2 pixel) {
  Input::Instance().Press(pixel);
  Tick();
}

void ControlTest::MoveTo(Vec2 pixel) {
  Input::Instance().Move(pixel);
  Tick();
}

void ControlTest::ReleaseAt(Vec2 pixel) {
  Input::Instance().Release(pixel);
  Tick();
}

void ControlTest::TapAt(Vec2 pixel) {
  // Both events go into one tick, where PressAt followed by ReleaseAt would take two; tests that
  // count ticks between taps rely on this.
  Input::Instance().Press(pixel);
  ReleaseAt(pixel);
}

void ControlTest::DragBy(Vec2 from, Vec2 distance) {
  PressAt(from);
  // Shares are measured from the start, so a drag of 60 stops at 15, 30, 45 and 60.
  for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) MoveTo(from + distance * share);
  ReleaseAt(from + distance);
}

}  // namespace Engine
