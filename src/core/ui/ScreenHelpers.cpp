/*
 * Holds three independent components: a picture switched by taps, a readout of the frame time and
 * a spinner that turns in steps. Each gets its parts or settings from the layout in `Bind`.
 */
#include "core/ui/ScreenHelpers.h"

#include <fmt/format.h>

#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

void SwitchBackground::Bind(Engine::Binder& layout) {
  Image::Bind(layout);
  layout.Property("dark", dark);
  layout.Property("bright", bright);
  layout.Tap("dark_bg", &SwitchBackground::dark_bg);
  layout.Tap("bright_bg", &SwitchBackground::bright_bg);
}

void FPSDisplay::Bind(Engine::Binder& layout) { layout.Field("label_", label_); }

void FPSDisplay::OnFrame() {
  constexpr float kSmoothing = 0.1f;
  const Engine::WallClock::Instant now = Engine::WallClock::Instance().Now();
  const std::chrono::duration<float> frameTime = now - std::exchange(lastFrame_, now);
  // Each frame counts for a tenth: an average of 20 ms followed by a frame of 30 ms gives 21 ms,
  // shown as 48 fps.
  deltaTime = Engine::Lerp(deltaTime, frameTime.count(), kSmoothing);
  label_->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void LoadingScript::Bind(Engine::Binder& layout) {
  layout.Property("timeStep", timeStep);
  layout.Property("oneStepAngle", oneStepAngle);
}

// The remainder keeps the angle within one turn, however long the spinner runs.
void LoadingScript::Step() { GetNode().SetRotation(std::fmod(GetNode().Rotation() + oneStepAngle, 360.0f)); }
