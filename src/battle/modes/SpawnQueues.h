#pragma once

#include <array>
#include <deque>

#include "battle/BattleTypes.h"
#include "engine/base/Time.h"

namespace Vask {

/// Enemies that wait, by class, to enter each board one at a time.
class SpawnQueues {
 public:
  void Add(PlayerState side, int unitClass) { waiting_[IndexOf(side)].push_back(unitClass); }
  void Clear() { waiting_ = {}; }
  bool IsEmpty() const { return waiting_[0].empty() && waiting_[1].empty(); }

  /// One fixed step. Whenever the interval has passed, it calls `spawn(side, unitClass)` for the first of each side.
  template <class Spawn>
  void Step(float interval, const Spawn& spawn) {
    timer_ += Engine::kTickSeconds;
    if (timer_ < interval) return;
    timer_ = 0;
    for (const PlayerState side : kBothSides) {
      std::deque<int>& queue = waiting_[IndexOf(side)];
      if (queue.empty()) continue;
      const int unitClass = queue.front();
      queue.pop_front();
      spawn(side, unitClass);
    }
  }

 private:
  std::array<std::deque<int>, 2> waiting_;
  float timer_ = 0;
};

}  // namespace Vask
