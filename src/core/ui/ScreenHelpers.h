#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/device/WallClock.h"
#include "engine/draw/Image.h"

/// An image that draws everywhere but inside its parent's rectangle.
class CutOut : public Engine::Image {
 public:
  void OnCreate() override { SetHole(GetNode().Parent()); }
};

/// An image that switches between the pictures in its attributes `dark` and `bright`, and starts dark.
class SwitchBackground : public Engine::Image {
 public:
  void Bind(Engine::Binder& layout) override;
  void OnStart() override { dark_bg(); }

  void dark_bg() { SetPicture(dark); }
  void bright_bg() { SetPicture(bright); }

 private:
  std::string dark;
  std::string bright;
};

/// Shows the smoothed frame time and rate. Layout: Core/FPSDisplay.
class FPSDisplay : public Engine::Component {
 public:
  void Bind(Engine::Binder& layout) override;
  void OnEnable() override { lastFrame_ = Engine::WallClock::Instance().Now(); }
  void OnFrame() override;

 private:
  Engine::Ref<Engine::Text> label_;
  Engine::WallClock::Instant lastFrame_;
  float deltaTime = Engine::kTickSeconds;
};

/// A spinner that turns its node by `oneStepAngle` degrees every `timeStep` seconds.
class LoadingScript : public Engine::Component {
 public:
  void Bind(Engine::Binder& layout) override;
  void OnStart() override { CallRepeating(timeStep, timeStep, &LoadingScript::Step); }

 private:
  void Step();

  float timeStep = 0.1f;
  float oneStepAngle = -30;
};
