#pragma once

#include <vector>

#include "core/RunSingleton.h"
#include "core/records/GeneralData.h"

namespace Vask {

/// The formulas that turn a general's row and the levels of its card into battle values.
class GeneralDataMgr : public RunSingleton<GeneralDataMgr> {
 public:
  /// `gradeLevel` is the card's class level. An awakening level without a row adds nothing.
  static int MakeAttackPoint(const GeneralEntity& generalInfo, int gradeLevel, int inGameLevel, int awakenLevel);
  /// The seconds between two attacks.
  static float MakeAttackSpeed(const GeneralEntity& generalInfo, int gradeLevel);

  /// The first record of that general in `g_generalList`, or null.
  GeneralData* GetGeneralInfo(int id);

  std::vector<GeneralData> g_generalList;
};

}  // namespace Vask
