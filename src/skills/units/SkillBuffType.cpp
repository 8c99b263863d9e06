/*
 * Runs the timers of the supporting skills: each tick of UpdateSkill adds to timer_ until the cool
 * time is reached, and then either SP is paid out or a burst runs its length. Kinds with a cool
 * time of 0 leave at once.
 */
#include "skills/units/SkillBuffType.h"

#include "core/SoundControl.h"
#include "core/util/Rounding.h"
#include "skills/Battlefield.h"

namespace Vask {
namespace {

using enum SkillType;

constexpr int kSpSound = 3187;

}  // namespace

bool SkillBuffType::Serves(SkillType type) {
  return type == SpendTimeAndGetSp || type == BuffAttackSpeedUp || type == BuffAttackSpeedUpBySide ||
         type == BuffCriticalRateUpBySide || type == EnemyImmediateDie;
}

void SkillBuffType::SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret,
                             bool bNetworkPlayer) {
  SkillBase::SetSkill(skillInfo, unitData, turret, bNetworkPlayer);
  timer_ = 0;
  lifeTimer_ = 0;
}

void SkillBuffType::UpdateSkill() {
  const float coolTime = CoolTime();
  if (coolTime <= 0) return;
  timer_ += kTickSeconds;
  if (timer_ < coolTime) return;
  if (Is(SpendTimeAndGetSp)) {
    YieldSp();
  } else {
    // timer_ stays above the cool time during a burst, so each tick comes back here until
    // UpdateBurst clears both timers.
    UpdateBurst();
  }
}

bool SkillBuffType::IsSecondFactorAWait() const {
  return m_skillInfo->functions[1].skillFunctionType_ == SkillFunctionType::GetSp;
}

float SkillBuffType::CoolTime() const {
  if (Is(SpendTimeAndGetSp)) return m_skillFactor[1];
  return Is(BuffAttackSpeedUp) ? m_skillInfo->coolTime : 0;
}

void SkillBuffType::YieldSp() {
  timer_ = 0;
  // The first star adds nothing: a factor of 10 and an effect value of 5 give 20 SP at 3 stars.
  const int forFurtherStars = SaturatingMul(Nearest(m_skillInfo->effectValue[0]), m_unitData->unitStarLevel - 1);
  const bool toPlayer = IsPlayersSide(m_bNetworkPlayer);
  GrantSp(Board::Of(!toPlayer), SaturatingAdd(Nearest(m_skillFactor[0]), forFurtherStars));
  if (toPlayer) PlaySound(kSpSound);
}

void SkillBuffType::UpdateBurst() {
  // From this first tick on, GetSkillValue answers 1.
  lifeTimer_ += kTickSeconds;
  if (lifeTimer_ < m_skillFactor[0]) return;
  lifeTimer_ = 0;
  timer_ = 0;
}

}  // namespace Vask
