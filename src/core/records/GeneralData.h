#pragma once

#include <cstdint>

struct GeneralEntity;

namespace Vask {

/// The battle record of one deck card, unit or enemy.
struct GeneralData {
  const GeneralEntity* generalInfo = nullptr;
  std::int64_t hp_ = 0;
  int ap_ = 0;
  int dp_ = 0;
  float moveSpeed_ = 100;
  float attackSpeed_ = 10;  ///< seconds between attacks
  int cardClassLevel = 1;
  int awakenLevel = 0;
  int unitStarLevel = 1;
  int unitInGameLevel = 1;
  int spMoney = 0;
  int criticalRateDown_ = 0;
  int criticalDamageDown_ = 0;
  int antiDebuffRate_ = 0;  ///< the chance to resist a debuff
  int deckIndex_ = 0;
  std::int64_t attackDamage_ = 0;  ///< dealt in this battle
  int killEnemy_ = 0;
};

}  // namespace Vask
