/*
 * Steps a battle tick by tick and notes each enemy the first time it stands on a board. Tests call
 * StartWatching once the battle is entered and its settings are changed, then Watch or WatchUntil,
 * and read the result through Spawns and Each.
 */
#pragma once

#include <set>
#include <vector>

#include "board/BattleAIHandler.h"
#include "support/BattleTest.h"

namespace Testing {

inline constexpr Vask::Deck kOtherDeck{80, 172, 183, 184, 187};

/// A battle that nobody plays and no leak ends, with a record of every enemy that came.
class SpawnWatch : public BattleTest {
 protected:
  struct Spawn {
    int tick;  ///< since the start
    Vask::EnemyType type;
    std::int64_t hp;
    float speed;
    int unitClass;
    int generalId;
    int antiDebuffRate;
  };

  void StartWatching() {
    Data().cheatNoDamage_g = true;
    // Keeps killed enemies from crossing to the other board and mixing with the scheduled ones.
    Setting().createSendingPvpEnemyMinTime_ = 1000;
    StartNow();
    // Stops the computer's player, so that neither side acts.
    Vask::BattleAIHandler::Instance()->EndBattle();
    spawns_ = {};
    seen_.clear();
    tick_ = 0;
    // Enemies that came with the start itself are recorded at tick 0.
    Look();
  }

  void Watch(float seconds) {
    for (auto left = Engine::Time::TicksFor(seconds); left > 0; --left) Step();
  }
  void WatchUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first step, so one that already holds costs no time.
    for (int left = kPatience * 10; !condition(); --left) {
      if (left == 0) throw std::runtime_error("it never came to that");
      Step();
    }
  }

  const std::vector<Spawn>& Spawns(Vask::PlayerState side = kMine) const { return spawns_[IndexOf(side)]; }

  /// One field of each enemy of a kind that came.
  template <class T>
  std::vector<T> Each(Vask::EnemyType type, T Spawn::*field, Vask::PlayerState side = kMine) const {
    std::vector<T> values;
    for (const Spawn& spawn : Spawns(side)) {
      if (spawn.type == type) values.push_back(spawn.*field);
    }
    return values;
  }

  int tick_ = 0;

 private:
  void Step() {
    Tick();
    ++tick_;
    Look();
  }

  void Look() {
    for (const Vask::PlayerState side : Vask::kBothSides) {
      for (const Vask::EnemyBase* enemy : BoardOf(side).enemyList_) {
        if (!seen_.insert({side, enemy->enemyIndex}).second) continue;
        // The values are those of the first sighting, so later damage or growth does not show.
        spawns_[IndexOf(side)].push_back({tick_, enemy->enemyType_, enemy->HP_, enemy->speed_, enemy->unitClass_,
                                          enemy->unitData_.generalInfo->id, enemy->unitData_.antiDebuffRate_});
      }
    }
  }

  std::array<std::vector<Spawn>, 2> spawns_;
  std::set<std::pair<Vask::PlayerState, int>> seen_;
};

}  // namespace Testing
