#pragma once

#include "app/Options.h"

namespace App {

/// Of the game's window, and of the box that tells why it could not open.
inline constexpr const char* kWindowTitle = "Five Banners";

/// Runs the game in a window until it quits.
void Play(const Options& options);

}  // namespace App
