#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace Engine {

/// A random generator (PCG32) with its own range mapping, so that a seed gives the same draws everywhere.
class Random {
 public:
  /// The generator of everything that decides the game.
  static Random& Game();
  /// The generator of particles and other decoration, which must not disturb the game's.
  static Random& Decoration();

  explicit Random(int64_t seed = 0) { Seed(seed); }
  void Seed(int64_t seed);

  /// From `min` up to but not including `max`; `min` when the range is empty. Always one draw.
  int Range(int min, int max);
  /// Between `min` and `max`. Always one draw.
  float Range(float min, float max);
  Vec2 InsideUnitCircle();

 private:
  uint32_t Next();

  uint64_t state_ = 0;
};

}  // namespace Engine
