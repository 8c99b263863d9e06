#pragma once

#include "engine/base/Math.h"

// Where objects land on a side's road, which runs towards the middle of the field, along it to the right, and back.
// A side is `true` for the second board, whose road is the mirror image.
namespace Vask {

/// Anywhere along the road.
Engine::Vec2 RandomRoadPlace(bool side);
/// One of the road's first corners.
Engine::Vec2 RandomRoadCorner(bool side);
/// Mostly anywhere along the road, else just ahead of the leading enemy.
Engine::Vec2 ObstaclePlace(bool side);

}  // namespace Vask
