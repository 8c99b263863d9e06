/*
 * Computes a general's attack and attack speed from table values and levels, and finds a general's
 * entry by id. Class growth counts from the class level that the grade starts with, in-battle
 * growth from level 1.
 */
#include "core/GeneralDataMgr.h"

#include <cmath>

#include "core/DataMgr.h"
#include "core/util/Saturate.h"

namespace Vask {
namespace {

constexpr std::int64_t kAttackPerClassLevel = 2;
constexpr std::int64_t kFlatAttack = 15;

// In 64 bits, because an opponent's levels are whatever the server said.
std::int64_t ClassLevelsGained(const GeneralEntity& general, int gradeLevel) {
  return std::int64_t{gradeLevel} - DataMgr::GetGeneralDefaultClassLevel(general.rank);
}

}  // namespace

// The awakening percentage applies to the whole sum before it, and the flat bonus comes after.
// With an origin of 100, 10 per class gained, 5 per battle level, class 3 from a default of 1 and
// battle level 2, the sum is 100 + 15 + 6 + 20 + 5 = 146; 10 percent and 5 flat make it 146 + 15 +
// 5 = 166.
int GeneralDataMgr::MakeAttackPoint(const GeneralEntity& generalInfo, int gradeLevel, int inGameLevel,
                                    int awakenLevel) {
  const int attack = SaturatingCast<int>(generalInfo.originAttack + kFlatAttack + kAttackPerClassLevel * gradeLevel +
                                         generalInfo.attackUpByRank * ClassLevelsGained(generalInfo, gradeLevel) +
                                         generalInfo.attackUpByLevel * (std::int64_t{inGameLevel} - 1));
  const GeneralAwakenInfo* awaken = awakenLevel > 0 ? DataMgr::Instance().GetGeneralAwakenInfo(awakenLevel) : nullptr;
  if (awaken == nullptr) return attack;

  const float share = static_cast<float>(attack) * static_cast<float>(awaken->AddAttackPowerPercent) * 0.01f;
  const int bonus = SaturatingCast<int>(std::nearbyint(share));  // an exact half goes to the even number
  return SaturatingAdd(SaturatingAdd(attack, bonus), awaken->AddAttackPower);
}

float GeneralDataMgr::MakeAttackSpeed(const GeneralEntity& generalInfo, int gradeLevel) {
  const auto gained = static_cast<float>(ClassLevelsGained(generalInfo, gradeLevel));
  // Each class gained lowers the value: 1.5 with a step of 0.1 becomes 1.3 after two.
  return generalInfo.defaultAttackSpeed - generalInfo.attackSpeedUpByRank * gained;
}

GeneralData* GeneralDataMgr::GetGeneralInfo(int id) {
  for (GeneralData& general : g_generalList) {
    // Entries without table data are skipped. The pointer leads into the list itself, so changes
    // through it reach the stored entry.
    if (general.generalInfo != nullptr && general.generalInfo->id == id) return &general;
  }
  return nullptr;
}

}  // namespace Vask
