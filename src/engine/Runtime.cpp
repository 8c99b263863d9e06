/*
 * Owns the engine's services and runs them in a fixed order each tick: time, then input and
 * network deliveries, then components, scheduled calls and tweens, and last the clean-up, scene
 * change and canvas layout. Pausing and quitting also flush the storage.
 */
#include "engine/Runtime.h"

#include "engine/EngineComponents.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/device/HttpClient.h"
#include "engine/device/Sockets.h"
#include "engine/device/Speakers.h"
#include "engine/device/Storage.h"
#include "engine/device/WallClock.h"
#include "engine/draw/Localisation.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Picture.h"
#include "engine/input/Input.h"
#include "engine/layout/Layouts.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace Engine {

// Members are built in this order and destroyed in reverse, so a service may rely on those above
// it for its whole life.
struct Runtime::Services {
  explicit Services(ComponentRegistry components) : layouts(std::move(components)) {}

  Time time;
  Settings settings{Storage::Instance()};
  Localisation localisation;
  Pictures pictures;
  Painter painter;
  Layouts layouts;
  Scheduler scheduler;
  Tweens tweens;
  Input input;
  Stage stage;
  Scenes scenes;
};

Runtime::Runtime(ComponentRegistry components) {
  // Must come before the registry is moved into the services.
  AddEngineComponents(components);
  services_ = std::make_unique<Services>(std::move(components));
  Random::Game().Seed(WallClock::Instance().Now().time_since_epoch().count());
  // A fixed seed, so decoration draws the same sequence in every run.
  Random::Decoration().Seed(0);
}

Runtime::~Runtime() {
  // While every service is still there for the components to take leave of.
  services_->stage.DestroyAll();
  services_->scheduler.Clear();
}

void Runtime::Tick() {
  Services& the = *services_;
  the.time.Advance();

  the.input.Deliver();
  HttpClient::Instance().Deliver();
  Sockets::Instance().Deliver();
  the.stage.StartNewComponents();
  the.stage.RunFixedStep();
  the.stage.RunFrame();
  the.scheduler.RunCalls();
  the.scheduler.RunRoutines();
  the.tweens.Tick();

  the.stage.Sweep();
  // A new scene starts at once, or its first picture would show it before it has set itself up.
  if (the.scenes.Change()) the.stage.StartNewComponents();
  the.stage.ArrangeCanvases();
}

void Runtime::SetPaused(bool paused) {
  // A repeated call stops here, so components hear of each change once.
  if (paused == paused_) return;
  paused_ = paused;
  Speakers::Instance().SetPaused(paused);
  if (paused) services_->input.Cancel();
  services_->stage.Broadcast(paused ? &Component::OnPause : &Component::OnResume);
  // Flushed after the broadcast, so that what components store in OnPause is written too.
  if (paused) Storage::Instance().Flush();
}

void Runtime::Quit() {
  quitting_ = true;
  Storage::Instance().Flush();
}

}  // namespace Engine
