/*
 * Pushes synthetic SDL events through a real Window and checks what reaches the engine's controls,
 * input and runtime. The dummy video driver has to be chosen before the window is made, since SDL
 * reads the variable when it starts video. Each event is followed by a tick, so a test sees the
 * state after the engine has handled it.
 */
#include <cstdlib>

#include <SDL2/SDL.h>

#include "engine/controls/ScrollView.h"
#include "engine/controls/TextField.h"
#include "engine/input/Input.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using namespace Engine;

/// A window on SDL's driver for no display, which is handed the events that a desktop would send.
class WindowTest : public Testing::EngineTest {
 protected:
  WindowTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    window_.emplace("Test");
    // The tests aim at 270, 480, the middle of this size, where the controls are expected to lie.
    SDL_SetWindowSize(window_->Handle(), 540, 960);
  }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    window_->PumpEvents();
    Tick();
    // The second pump comes after the tick, so the window can also act on what the tick changed.
    window_->PumpEvents();
  }
  void Click(int x, int y) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  void Hit(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
      Send({.key = {.type = type, .keysym = {.sym = key, .mod = modifiers}}});
  }

  std::optional<Window> window_;
};

TEST_F(WindowTest, TheKeyboardEditsTheFocusedFieldUnlessTheInputMethodHasIt) {
  const auto& field = *BuildOnCanvas(R"(<Input size="600 100"/>)").Get<TextField>();
  EXPECT_FALSE(SDL_IsTextInputActive());
  Click(270, 480);
  EXPECT_TRUE(SDL_IsTextInputActive());

  Send({.text = {SDL_TEXTINPUT, 0, 0, "ab"}});
  // While this composition is pending, Backspace and Escape belong to the input method: "ab" stays
  // whole and no back press is seen.
  Send({.edit = {SDL_TEXTEDITING, 0, 0, "과"}});
  Hit(SDLK_BACKSPACE);
  Hit(SDLK_ESCAPE);
  EXPECT_FALSE(Input::BackPressed());
  Send({.text = {SDL_TEXTINPUT, 0, 0, "관우"}});
  // Removes one whole character, three bytes in UTF-8, so "ab관우" becomes "ab관" before the paste
  // adds "!".
  Hit(SDLK_BACKSPACE);
  Devices().system.SetClipboard("!");
  Hit(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(field.Value(), "ab관!");

  Hit(SDLK_RETURN);
  EXPECT_FALSE(SDL_IsTextInputActive());
  Hit(SDLK_ESCAPE);
  EXPECT_TRUE(Input::BackPressed());
}

TEST_F(WindowTest, TheWheelScrollsWhatIsUnderTheMouse) {
  const auto& list = *BuildOnCanvas(R"(<Scroll size="400 400"><Node height="2000"/></Scroll>)").Get<ScrollView>();
  // A negative wheel step scrolls down, and 2000 of content in a view of 400 leaves room to move.
  Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 270, .mouseY = 480}});
  EXPECT_GT(list.Offset(), 0);
}

TEST_F(WindowTest, MinimisingIsTheBackgroundAndLosingTheFocusIsNot) {
  // The order matters, as each step starts from the state that the one before left.
  const std::pair<Uint8, bool> steps[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_RESTORED, false}};
  for (const auto& [event, paused] : steps) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = event}});
    EXPECT_EQ(Runtime::Instance().IsPaused(), paused) << int{event};
  }
}

}  // namespace
}  // namespace Platform
