/*
 * Opens the window and the devices, then runs the game frame by frame until it quits. Each frame
 * pumps events, runs the ticks that the pacer hands out, draws once and sleeps until the next
 * frame is due.
 */
#include "app/Play.h"

#include <thread>
#include <utility>

#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/draw/Painter.h"
#include "platform/Devices.h"
#include "platform/Window.h"
#include "platform/sound/MixerSpeakers.h"

namespace App {
namespace {

void RunFrames(Game& game, Platform::Window& window) {
  FramePacer pacer(FramePacer::Clock::now());
  bool drawnBefore = false;
  for (window.PumpEvents(); !game.IsQuitting(); window.PumpEvents()) {
    if (game.IsPaused()) {
      Platform::Window::WaitForEvent();
      // A fresh pacer forgets the time spent paused, which would otherwise come back as up to 8
      // frames of ticks.
      pacer = FramePacer(FramePacer::Clock::now());
      continue;
    }
    // There may be no ticks at all, as at a low game speed; the frame is drawn all the same.
    for (int ticks = pacer.TakeTicks(FramePacer::Clock::now(), Engine::Time::Scale()); ticks > 0; --ticks) game.Tick();
    Engine::Painter::Instance().DrawFrame();
    // scripts/bench times the start-up by this line.
    if (!std::exchange(drawnBefore, true)) Engine::Log::Debug("the first frame is drawn");
    std::this_thread::sleep_until(pacer.NextFrame());
  }
}

}  // namespace

void Play(const Options& options) {
  Platform::CommonDevices devices(options.assets, options.dataDir);
  Platform::Window window(kWindowTitle);
  Platform::SdlGraphics graphics(window.Handle());
  Platform::SdlSystem system;
  Platform::SystemClock clock;
  const auto speakers = Platform::MixerSpeakers::OpenOrSilent();

  // Declared last so that it is destroyed first, while the devices still exist.
  Game game(options);
  Engine::Log::Debug("the window is open, with the data folder {}", options.dataDir.string());
  RunFrames(game, window);
}

}  // namespace App
