#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace Server {

/// The server's draws. One seed gives the same draws everywhere, which the standard distributions would not.
class Dice {
 public:
  explicit Dice(uint64_t seed) : engine_(seed) {}

  /// From 0 up to, but without, a positive `limit`.
  int Below(int limit) { return static_cast<int>(engine_() % static_cast<uint64_t>(limit)); }
  bool Chance(int percent) { return Below(100) < percent; }

  /// That many different items of the pool, or all that it has, in random order.
  template <class T>
  std::vector<T> Pick(std::vector<T> pool, int count) {
    const int size = static_cast<int>(pool.size());
    count = std::clamp(count, 0, size);
    for (int i = 0; i < count; ++i) std::swap(pool[i], pool[i + Below(size - i)]);
    pool.resize(count);
    return pool;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace Server
