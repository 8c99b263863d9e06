/*
 * Supplies what the kinds of skill have in common: binding to a unit, working out the two factors,
 * and small helpers for effects and SP. SetSkill comes first, since UpdateLevel reads the row and
 * the unit data that it stores. UpdateLevel then derives the factors, and ApplyAwakening finishes
 * them.
 */
#include "skills/SkillBase.h"

#include <limits>

#include "battle/ui/BattleUI.h"
#include "board/Board.h"
#include "board/Turret.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "skills/SkillEffects.h"

namespace Vask {

void SkillBase::SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret, bool bNetworkPlayer) {
  m_skillInfo = skillInfo;
  m_unitData = unitData;
  m_turret = turret;
  m_bNetworkPlayer = bNetworkPlayer;
  // Without a skill both factors are 0.
  m_skillFactor = skillInfo != nullptr ? skillInfo->effectValue : std::array<float, 2>{};
}

// Starts from the row each time and not from the current factors, so repeated calls do not pile
// up. A value of 10 with 2 per class and 1 per level, two classes above the start and at level 4,
// gives 10 + 4 + 3 = 17.
void SkillBase::UpdateLevel(int gradeLevel, int startGradeLevel, int inGameLevel) {
  const auto classSteps = static_cast<float>(gradeLevel - startGradeLevel);
  const auto levelSteps = static_cast<float>(inGameLevel - 1);
  for (size_t k = 0; k < m_skillFactor.size(); ++k) {
    m_skillFactor[k] = m_skillInfo->effectValue[k] + m_skillInfo->gradeUpFactor[k] * classSteps +
                       m_skillInfo->levelUpFactor[k] * levelSteps;
  }
  // Comes last, because its percentage applies to the levelled factors; calling it twice would add
  // the bonus twice.
  ApplyAwakening();
}

int SkillBase::GetAttackPower(const EnemyBase&) { return m_unitData->ap_; }

void SkillBase::ApplyAwakening() {
  if (m_unitData->awakenLevel <= 0) return;
  const GeneralAwakenInfo* awakening = DataMgr::Instance().GetGeneralAwakenInfo(m_unitData->awakenLevel);
  if (awakening == nullptr) return;

  const auto bonus = [&](float factor) { return factor * static_cast<float>(awakening->AddBuffPercent) * 0.01f; };
  auto& [first, second] = m_skillFactor;
  first += bonus(first);
  // A wait shrinks where other factors grow: at 20 percent, 2.0 becomes 1.6 as a wait and 2.4
  // otherwise.
  second += IsSecondFactorAWait() ? -bonus(second) : bonus(second);
  second = std::max(second, SecondFactorFloor());
}

// The lowest finite float, so by default the floor changes nothing.
float SkillBase::SecondFactorFloor() const { return std::numeric_limits<float>::lowest(); }

int SkillBase::WholeFactor() const { return SaturatingCast<int>(m_skillFactor[0]); }

int SkillBase::RowCount() const { return SaturatingCast<int>(m_skillInfo->effectValue[1]); }

void SkillBase::ShowOnUnit(int effectId) const { ShowEffect(effectId, GetNode()); }

void SkillBase::GrantSp(Board& board, int amount) const {
  board.AddSp(amount);
  ShowOnUnit(m_skillInfo->hitEffectId);
  BattleUI::Instance()->ShowSpGainEffect(amount, GetNode());
}

}  // namespace Vask
