#pragma once

#include <string_view>

namespace Platform {

/// Shows why the game cannot go on in a box of its own, for a player who started it from the desktop and has no
/// terminal to read. Returns once the box is closed. Without a display it shows nothing and returns at once, so that
/// headless runs never wait on it.
void ShowFailureBox(std::string_view title, std::string_view reason);

}  // namespace Platform
