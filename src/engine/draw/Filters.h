#pragma once

#include "engine/device/Bitmap.h"

namespace Engine {

/// The bitmap at another size: averaged where it shrinks, blended where it grows.
Bitmap Resample(const Bitmap& source, PixelSize size);

/// Gives each clear pixel the colour of a visible neighbour, or a stretched texture would get dark fringes.
void BleedColor(Bitmap& bitmap);

void Desaturate(Bitmap& bitmap);

}  // namespace Engine
