#pragma once

#include "app/Options.h"

namespace App {

/// Runs the game in a window until it quits.
void Play(const Options& options);

}  // namespace App
