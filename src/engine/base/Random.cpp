/*
 * Advances a 64-bit state by one step per draw and maps the 32-bit output onto ranges; the game
 * and the decoration each have their own generator.
 */
#include "engine/base/Random.h"

#include <bit>

namespace Engine {

Random& Random::Game() {
  static Random generator;
  return generator;
}

Random& Random::Decoration() {
  static Random generator;
  return generator;
}

void Random::Seed(int64_t seed) {
  state_ = 0;
  Next();
  state_ += static_cast<uint64_t>(seed);
  Next();
}

uint32_t Random::Next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Range(int min, int max) {
  // Drawn before the range check, so an empty range advances the state too.
  const uint64_t draw = Next();
  if (max <= min) return min;
  const auto width = static_cast<uint64_t>(int64_t{max} - min);
  // Scales the draw instead of taking a remainder: for 0 to 6, a draw of 2^31 gives 3.
  return static_cast<int>(min + static_cast<int64_t>(draw * width >> 32));
}

float Random::Range(float min, float max) {
  constexpr float kSteps = 1 << 24;  // as many as a float tells apart
  return min + (max - min) * (static_cast<float>(Next() >> 8) / kSteps);
}

Vec2 Random::InsideUnitCircle() {
  const Vec2 direction = DirectionOf(Range(0.0f, 360.0f));
  // The square root spreads points evenly over the area; without it they would crowd the centre.
  return direction * std::sqrt(Range(0.0f, 1.0f));
}

}  // namespace Engine
