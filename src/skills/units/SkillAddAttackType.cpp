/*
 * Strikes enemies with damage of its own, for a unit whose skill is one of eight kinds. A landed
 * bullet enters at OnBulletHit and a direct call at ExcuteSkill; most kinds then meet in
 * StrikeAround, which picks the targets by kind. The finders refill findEnemyList_, and the
 * strikes that follow read it at once, so its pointers are meant for one use. Counts of hits are
 * kept on the Turret, not here.
 */
#include "skills/units/SkillAddAttackType.h"

#include "board/Turret.h"
#include "core/util/Rounding.h"
#include "skills/Battlefield.h"
#include "skills/SkillDamage.h"

namespace Vask {
namespace {

using enum SkillType;

constexpr float kWholeField = 100;
constexpr float kNormalEnemyShare = 0.5f;

}  // namespace

bool SkillAddAttackType::Serves(SkillType type) {
  return type == AddAttackNearEnemysByCnt || type == AddAttackAllEnemys || type == AddAttackNearEnemysByRange ||
         type == AddAttackNearEnemysByRangeAndTen || type == AddCriticalAttackAllEnemys ||
         type == AttackUpBySameEnemyAttackFiveCnt || type == AddAttackNearEnemysByMyGradeLevel ||
         type == HalfAttackForEnemyAndHpRateAttackForBossAndMiddleBoss;
}

void SkillAddAttackType::ExcuteSkill(Node* target) {
  if (!m_turret) return;
  if (Is(AddAttackAllEnemys)) {
    FindAll();
    // The damage grows with the stars: a factor of 50 on a unit of 3 stars strikes for 150.
    StrikeFound(SaturatingMul(m_unitData->unitStarLevel, WholeFactor()));
  } else if (EnemyBase* struck = target != nullptr ? target->Get<EnemyBase>() : nullptr) {
    StrikeAround(*struck);
  }
}

int SkillAddAttackType::OnBulletHit(EnemyBase& enemy) {
  if (Is(AttackUpBySameEnemyAttackFiveCnt)) return StreakBonus(enemy);
  // Only the volley kind has to count hits first; the others go on to StrikeAround at each hit.
  if (!Is(AddAttackNearEnemysByRangeAndTen) || CompletesVolley()) StrikeAround(enemy);
  return 0;
}

void SkillAddAttackType::StrikeAround(EnemyBase& struck) {
  const int damage = std::max(1, WholeFactor());
  switch (Type()) {
    case AddAttackNearEnemysByCnt:
      FindNearest(struck, RowCount());
      // The found enemies share the damage: 100 over 3 of them is 33 each, and never less than 1.
      // The check for an empty list prevents a division by zero.
      if (!findEnemyList_.empty()) StrikeFound(std::max(1, damage / static_cast<int>(findEnemyList_.size())));
      break;
    case AddAttackNearEnemysByMyGradeLevel:
      FindNearest(struck, m_unitData->unitStarLevel);
      StrikeFound(damage);
      break;
    case AddAttackNearEnemysByRange:
      FindSplashed(m_bNetworkPlayer, struck, SplashRadius(m_skillInfo->effectType), findEnemyList_);
      StrikeFound(damage);
      break;
    case AddAttackNearEnemysByRangeAndTen:
      FindSplashed(m_bNetworkPlayer, struck, kWholeField, findEnemyList_);
      StrikeFound(damage);
      break;
    case AddCriticalAttackAllEnemys:
      // For this kind the first factor is the chance and not the damage.
      if (Chance(m_bNetworkPlayer, WholeFactor())) StrikeAllCritically();
      break;
    case HalfAttackForEnemyAndHpRateAttackForBossAndMiddleBoss:
      // The factor is a fraction here, so 0.05 becomes a chance of 5.
      if (Chance(m_bNetworkPlayer, Nearest(m_skillFactor[0] * 100))) TakeShareOfHp(struck);
      break;
    default: break;
  }
}

bool SkillAddAttackType::CompletesVolley() {
  // With a row of 10, nine hits answer false, and the tenth sets the count back to 0 and answers
  // true.
  if (++m_turret->attackSuccessCnt_ < RowCount()) return false;
  m_turret->attackSuccessCnt_ = 0;
  return true;
}

int SkillAddAttackType::StreakBonus(const EnemyBase& enemy) {
  Turret& unit = *m_turret;
  // A negative index means that the unit has had no target yet, so its first hit is not a switch.
  const bool switched = unit.targetEnemyIndex_ >= 0 && unit.targetEnemyIndex_ != enemy.enemyIndex;
  unit.targetEnemyIndex_ = enemy.enemyIndex;
  unit.attackSuccessCnt_ = switched ? 1 : unit.attackSuccessCnt_ + 1;
  if (switched) return 0;

  // The integer division holds the bonus back: with a row of 5 it gives 0 for counts 1 to 4, and 1
  // at the fifth hit.
  const int bonus = SaturatingMul(WholeFactor(), unit.attackSuccessCnt_ / std::max(1, RowCount()));
  if (bonus <= 0) return 0;
  unit.attackSuccessCnt_ = 0;
  ShowOnUnit(m_skillInfo->hitEffectId);
  return bonus;
}

void SkillAddAttackType::FindAll() {
  findEnemyList_.clear();
  ForEachEnemyInSight(m_bNetworkPlayer, [this](EnemyBase& enemy) { findEnemyList_.push_back(&enemy); });
}

// One pass that keeps the few best in order; of equally near enemies the earlier stays ahead.
void SkillAddAttackType::FindNearest(const EnemyBase& struck, int count) {
  findEnemyList_.clear();
  // The list is already cleared here, so a count of 0 strikes nobody instead of the previous
  // targets.
  if (count <= 0) return;
  const auto gap = [centre = struck.Position()](const EnemyBase* enemy) {
    return glm::distance(enemy->Position(), centre);
  };
  const auto wanted = static_cast<size_t>(count);
  ForEachEnemyInSight(m_bNetworkPlayer, [&](EnemyBase& enemy) {
    const float own = gap(&enemy);
    auto place = findEnemyList_.end();
    while (place != findEnemyList_.begin() && own < gap(*(place - 1))) --place;
    // With 2 wanted and gaps of 5, 3 and 4, the list goes from 5 to 3, 5 and then 3, 4, 5, of
    // which the last is dropped.
    findEnemyList_.insert(place, &enemy);
    if (findEnemyList_.size() > wanted) findEnemyList_.pop_back();
  });
}

void SkillAddAttackType::StrikeFound(int damage) {
  for (EnemyBase* enemy : findEnemyList_) StrikeWithRoll(*this, damage, *enemy);
}

void SkillAddAttackType::StrikeAllCritically() {
  // The critical damage is worked out once for the whole strike; ResistedCritical then adjusts it
  // for each enemy.
  const int damage = std::max(1, CriticalDamage(m_bNetworkPlayer, static_cast<float>(m_unitData->ap_)));
  FindAll();
  for (EnemyBase* enemy : findEnemyList_) Strike(*this, ResistedCritical(damage, *enemy), *enemy);
}

void SkillAddAttackType::TakeShareOfHp(EnemyBase& enemy) {
  // A normal enemy with 1000 HP loses 500; any other type loses the share in the second factor, so
  // 0.1 takes 100.
  const float share = enemy.enemyType_ == EnemyType::Normal ? kNormalEnemyShare : m_skillFactor[1];
  Strike(*this, {std::max(1, ShareOf(enemy.HP_, share))}, enemy);
}

}  // namespace Vask
