#pragma once

#include <array>
#include <string>

namespace Vask {

/// The balance values of the stage battles.
struct BattleInfo {
  std::array<int, 5> pvpEnemyDeck{};
  std::array<int, 5> pvpEnemyDeckLevel{};
  std::array<int, 5> pvpPlayerDeck{};
  std::array<int, 5> pvpPlayerDeckLevel{};
  std::array<int, 5> pvpPlayerDeckAwaken{};

  // General stages, by step
  std::array<int, 2> generalStageAntiDebuffEnemyPlayCnt{};
  std::array<int, 2> generalStageAntiDebuffEnemyRate{};
  std::array<int, 4> generalStageUpgradeEnemyByPlayCntForHp{};
  std::array<int, 4> GneralStageUpgradeEnemyByPlayCntForMoveSpeed{};
  std::array<int, 4> GneralStageUpgradeEnemyByPlayCntForCriticalRateDown{};
  std::array<int, 4> GneralStageUpgradeEnemyByPlayCntForCriticalDamageDown{};

  // History stages, by the difficulties above the easiest
  std::array<int, 3> HistoryStageUpgradeEnemyHpX{};
  std::array<int, 3> HistoryStageUpgradeEnemyMoveSpeedPercent{};

  std::array<std::string, 10> chineseBumberString;  ///< the numerals one to ten

  float historyStageNextWaveFactor = 0;
  float historyStageNextEnemyFactor = 0;
  float generalStageNextWaveFactor = 0;
  float generalStageNextEnemyFactor = 0;
};

}  // namespace Vask
