#include "platform/FailureBox.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>

#include "platform/Window.h"

namespace Platform {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

/// A box on a driver that draws nothing, or on no display at all, would wait for a click that cannot come.
bool HasDisplay() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
    const std::string_view name = driver;
    if (name == "dummy" || name == "offscreen") return false;
  }
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

/// The box does not wrap its text, and a long reason would make it as wide as the screen. It begins a sentence there.
std::string Wrapped(std::string_view text) {
  constexpr size_t kLineLength = 56;
  std::string wrapped;
  size_t lineStart = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t space = text.find(' ', start);
    const std::string_view word = text.substr(start, space == std::string_view::npos ? space : space - start);
    if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > kLineLength) {
      wrapped += '\n';
      lineStart = wrapped.size();
    } else if (wrapped.size() > lineStart) {
      wrapped += ' ';
    }
    wrapped += word;
    start = space == std::string_view::npos ? text.size() : space + 1;
  }
  if (!wrapped.empty()) wrapped[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(wrapped[0])));
  return wrapped;
}

}  // namespace

void ShowFailureBox(std::string_view title, std::string_view reason) {
  if (!HasDisplay()) return;
  // SDL's box tries more than one way to show itself and may leave the error of the last one whatever failed first, so
  // the display is opened first: a display that would not open is then told from a box that would not show on it.
  if (const auto why = StartVideo()) {
    std::fprintf(stderr, "the box could not be shown: the display could not be opened: %s\n", why->c_str());
    return;
  }
  // What it answers does not matter: the terminal, where there is one, has the reason too.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), Wrapped(reason).c_str(), nullptr) !=
      0) {
    std::fprintf(stderr, "the box could not be shown: %s\n", SDL_GetError());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Platform
