/*
 * Opens the game's window through SDL and translates what happens to it into calls on the engine's
 * Input, Runtime and Painter. Each pump first brings SDL's text input in line with the focused
 * field, then empties the event queue through one dispatcher. Positions are converted from window
 * points to canvas units on the way in, and the focused field's rectangle the other way. While an
 * input method is composing, key presses are left to it.
 */
#include "platform/Window.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"

namespace Platform {
using namespace Engine;
namespace {

constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;
// Also the lower bound for resizing: 20 gives 180 x 320 points.
constexpr int kSmallestMultiple = 20;
/// Leaves room for the title bar, and for panels that the display does not report.
constexpr float kShareOfDisplay = 0.9f;

[[noreturn]] void FailToOpen(std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

void SetWindowHints() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, whose text the receiver must free.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // SDL 2 otherwise holds the screen saver off from the start, and not only while KeepAwake asks
  // for it.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// How many times 9 x 16 points the window should be.
int MultipleThatFits() {
  // These values stand when SDL cannot tell the bounds. With 1920 x 1040 usable points the height
  // decides: min(213, 65) is 65, nine tenths of it is cut to 58, and the window becomes 522 x 928.
  SDL_Rect room{0, 0, 540, 960};
  SDL_GetDisplayUsableBounds(0, &room);
  const int largest = std::min(room.w / kAspectWidth, room.h / kAspectHeight);
  return std::max(static_cast<int>(static_cast<float>(largest) * kShareOfDisplay), kSmallestMultiple);
}

std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    default: return std::nullopt;
  }
}

bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

// Only minimising pauses the game; losing the focus does not.
void OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: Runtime::Instance().SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: Runtime::Instance().SetPaused(false); break;
    default: break;
  }
}

}  // namespace

std::optional<std::string> StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that shows nothing is accepted when SDL_VIDEODRIVER is set, since it was then chosen
  // on purpose.
  if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    // A failed start leaves nothing for the caller to stop.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "there is no display (see DISPLAY)";
  }
  return std::nullopt;
}

Window::Window(const char* title) {
  // The hints come first because SDL reads some of them only while video starts. The display's
  // bounds, in turn, can be asked for only after that.
  SetWindowHints();
  if (const auto why = StartVideo()) FailToOpen(*why);
  const int multiple = MultipleThatFits();
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kAspectWidth * multiple,
                             kAspectHeight * multiple, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    // The destructor does not run when a constructor throws, so video is stopped here. The reason
    // is copied before that, as SDL's own buffer may change.
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    FailToOpen(why);
  }
  SDL_SetWindowMinimumSize(window_, kAspectWidth * kSmallestMultiple, kAspectHeight * kSmallestMultiple);
  // SDL 2 may switch text input on with the video. Off is what an empty textFocus_ stands for, and
  // FollowTextFocus starts from there.
  SDL_StopTextInput();
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
  // A focus that changes during the dispatch below is followed at the next pump.
  FollowTextFocus();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Dispatch(event);
}

// With no event to fill in, SDL leaves the one that woke it in the queue for PumpEvents.
void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

void Window::Dispatch(const SDL_Event& event) {
  Input& input = Input::Instance();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: input.Move(ToCanvas(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: input.Wheel(ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
    case SDL_KEYDOWN: OnKeyDown(event.key); break;
    case SDL_KEYUP: OnKeyUp(event.key); break;
    case SDL_TEXTINPUT:
      // Committed text replaces the composition, so that is cleared before the text is typed.
      OnComposition("");
      input.Type(event.text.text);
      break;
    case SDL_TEXTEDITING: OnComposition(event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
      OnComposition(event.editExt.text);
      // SDL allocates this text for the event and leaves freeing it to the receiver.
      SDL_free(event.editExt.text);
      break;
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    case SDL_RENDER_DEVICE_RESET: Painter::Instance().ForgetTextures(); break;
    case SDL_QUIT: Runtime::Instance().Quit(); break;
    default: break;
  }
}

void Window::OnKeyDown(const SDL_KeyboardEvent& key) {
  if (composing_) return;  // the keys are the input method's
  // Going back waits for the release. An Escape pressed during a composition does not get here, so
  // cancelling the composition does not also leave the screen.
  if (key.keysym.sym == SDLK_ESCAPE) backKeyDown_ = true;
  if (IsPaste(key.keysym)) Input::Instance().Paste();
  if (const auto edit = EditKeyOf(key.keysym.sym)) Input::Instance().Key(*edit);
}

void Window::OnKeyUp(const SDL_KeyboardEvent& key) {
  // Another key's release stops at the first test and leaves the flag alone; Escape's release
  // clears it, so one press goes back once at most.
  if (key.keysym.sym != SDLK_ESCAPE || !std::exchange(backKeyDown_, false)) return;
  Log::Debug("back key");
  Input::Instance().Back();
}

void Window::OnComposition(const char* text) {
  // Each typed text sends an empty composition first; without one in progress there is nothing to
  // clear.
  if (!composing_ && *text == '\0') return;
  composing_ = *text != '\0';
  Input::Instance().Compose(text);
}

void Window::FollowTextFocus() {
  const std::optional<Rect> focus = Input::Instance().FocusRect();
  if (focus == textFocus_) return;
  if (focus) {
    const Rect viewport = Viewport();
    const Vec2 scale = viewport.Size() / kCanvasSize;
    // The inverse of ToCanvas: scaled from canvas units to points, then moved past the bars around
    // the canvas.
    const glm::ivec2 corner = viewport.min + focus->min * scale;
    const glm::ivec2 size = focus->Size() * scale;
    const SDL_Rect field{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&field);
    // A focus that moves from one field to another only moves the rectangle; text input is already
    // on.
    if (!textFocus_) SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
    // Were this left set, OnKeyDown would go on ignoring keys after the field has lost the focus.
    composing_ = false;
  }
  textFocus_ = focus;
}

Rect Window::Viewport() const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  // At least one point each way, so that ToCanvas does not divide by zero.
  const Vec2 window = glm::max(points, 1);
  // The smaller ratio lets the whole canvas fit, centred. A window as high as the canvas and twice
  // as wide gives a scale of 1 and a bar of half a canvas width on either side.
  const Vec2 shown = kCanvasSize * std::min(window.x / kCanvasSize.x, window.y / kCanvasSize.y);
  return {(window - shown) / 2.0f, (window + shown) / 2.0f};
}

// A point in the bars gives a position outside the canvas, below zero or beyond kCanvasSize; it is
// not clamped.
Vec2 Window::ToCanvas(int x, int y) const {
  const Rect viewport = Viewport();
  return (Vec2(x, y) - viewport.min) / viewport.Size() * kCanvasSize;
}

}  // namespace Platform
