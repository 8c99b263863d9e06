#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

struct SDL_KeyboardEvent;
struct SDL_Window;
union SDL_Event;

namespace Platform {

/// Starts SDL's video on a display that a player can see, or returns why it could not, with the video stopped again.
/// Each start that succeeds is ended by one SDL_QuitSubSystem(SDL_INIT_VIDEO).
std::optional<std::string> StartVideo();

/// The game's window: resizable, 9:16 at first and small enough for the display. It turns the mouse and the keyboard
/// into the engine's input, minimising into going to the background, and closing into quitting.
class Window {
 public:
  /// Throws when there is no display.
  explicit Window(const char* title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return window_; }

  /// Hands all that has happened since the last call to the running engine.
  void PumpEvents();
  /// Sleeps until there is something to pump.
  static void WaitForEvent();

 private:
  void Dispatch(const SDL_Event& event);
  void OnKeyDown(const SDL_KeyboardEvent& key);
  void OnKeyUp(const SDL_KeyboardEvent& key);
  void OnComposition(const char* text);
  /// Keeps the input method on, and its candidates beside the field, while a field has the focus.
  void FollowTextFocus();

  /// The part of the window that shows the canvas.
  Engine::Rect Viewport() const;
  Engine::Vec2 ToCanvas(int x, int y) const;

  SDL_Window* window_ = nullptr;
  std::optional<Engine::Rect> textFocus_;
  bool composing_ = false;
  bool backKeyDown_ = false;
};

}  // namespace Platform
