/*
 * Drives a unit's attack from the fixed step. `UpdateTarget` refreshes `target` on its own timer,
 * while `OnFixedStep` updates the skill, runs the countdown down and starts a volley when it is
 * spent. A volley is a routine that spreads its strikes or shots over several steps, so the target
 * can die or change between two of them. Interval, critical rate and damage are worked out when
 * needed, from the record, the event, the couple buff and the neighbours.
 */
#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/modes/BattleGameModeBase.h"
#include "board/Board.h"
#include "board/Bullet.h"
#include "board/Turret.h"
#include "board/TurretView.h"
#include "board/enemies/EnemyBase.h"
#include "core/DataMgr.h"
#include "core/util/Rounding.h"
#include "engine/base/Random.h"
#include "match/CmdHandler.h"
#include "skills/SkillBase.h"
#include "skills/targeting/TargetingBase.h"

namespace Vask {
namespace {

constexpr float kSecondsBetweenShots = 0.05f;
constexpr float kSecondsBetweenStrikes = 0.1f;
constexpr float kShortestInterval = 0.1f;
constexpr float kFormationSpeedUp = 0.5f;

bool IsAlive(const EnemyBase* enemy) { return enemy != nullptr && enemy->IsAlive(); }

}  // namespace

void Turret::UpdateTarget() {
  // A unit that does not attack keeps the null target from `SetUnitData`, so `OnFixedStep` still
  // updates its skill but stops before the countdown.
  if (skillInfo_ == nullptr || skillInfo_->defaultTarget == TargetType::NoAttack) return;
  target = targetingUpdate->UpdateTarget();
}

void Turret::OnFixedStep() {
  if (!IsReadyToAct()) return;
  attackSkill_->UpdateSkill();
  // Its skill may just have changed or killed it.
  if (IsDestroyed() || !IsAlive(target)) return;

  if (HasSkill(SkillType::MeleeRotateAttack)) fireCountdown = 0;
  // The countdown runs only while there is a living target, so a unit that has waited its interval
  // out fires as soon as it finds one. A rotating attack is zeroed above and therefore acts on
  // every step.
  if (fireCountdown <= 0) {
    Attack();
    fireCountdown = NextInterval();
  }
  fireCountdown -= kTickSeconds;
}

bool Turret::IsReadyToAct() {
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  if (bAppearState_ || battle.bGameOver_ || bSilent_) return false;
  // Once the start frame is reached the flag stays down, and the frame is not compared again until
  // the next `SetUnitData`.
  if (bStartWaitting_ && CmdHandler::Instance()->frameIndex_ < startFrame_) return false;
  bStartWaitting_ = false;
  return !battle.currentGameMode_->bBossAppearState_;
}

float Turret::NextInterval() {
  if (HasSkill(SkillType::BuffAttackSpeedUp)) {
    const bool bursting = attackSkill_->GetSkillValue() > 0;
    view_->ShowMark(TurretView::kSpeedUp, bursting);
    // A burst replaces the whole calculation: event, neighbours and formation do not shorten it
    // further.
    if (bursting) return kShortestInterval;
  }

  float interval = unitData_.attackSpeed_;
  if (eventBuffs_.listed) {
    // The percentages compound: 20 and 10 turn an interval of 1.0 into 0.8 and then 0.72. The
    // limit below applies to this stage; neighbours with a summed factor of 0.25 then make it
    // 0.54, and an active formation 0.27.
    for (const int percent : eventBuffs_.speed) interval += interval * static_cast<float>(percent) * -0.01f;
    interval = std::max(interval, kShortestInterval);
  }
  interval -= NeighbourFactor(SkillType::BuffAttackSpeedUpBySide) * interval;
  if (bActivate_AddAttackByCntAndFormationMatchEffect) interval *= kFormationSpeedUp;
  if (bActivate_AddAttackByCntAndFormationMatchEffect2) interval *= kFormationSpeedUp;
  return interval;
}

void Turret::Attack() {
  if (skillInfo_->defaultTarget != TargetType::Melee) {
    view_->Recoil();
    StartRoutine(Shoot());
  } else if (HasSkill(SkillType::MeleeAttack)) {
    view_->Recoil();
    StartRoutine(Strike());
  } else if (HasSkill(SkillType::MeleeRotateAttack)) {
    // No routine and no recoil here, since this is reached on every step and the skill does the
    // turning itself.
    attackSkill_->ExcuteSkill(nullptr);
  }
}

Routine Turret::Strike() {
  // The star count is read once, so three stars strike three times, 0.1 seconds apart. A rebind
  // stops the routine midway.
  for (int left = unitData_.unitStarLevel; left > 0; --left) {
    attackSkill_->ExcuteSkill(nullptr);
    co_await Seconds(kSecondsBetweenStrikes);
  }
}

Routine Turret::Shoot() {
  const int shots = unitData_.unitStarLevel;
  // The target is checked again after every wait. If `UpdateTarget` has changed it, the remaining
  // shots go to the new enemy; if it is dead or may not be shot at, the rest of the volley is
  // dropped.
  for (int shot = 0; shot < shots && IsAlive(target) && MayShootAt(*target); ++shot) {
    FireBullet(shot);
    co_await Seconds(kSecondsBetweenShots);
  }
}

// In one region no general fights their own nation, and in another they fight no other.
bool Turret::MayShootAt(const EnemyBase& enemy) const {
  const DataMgr& data = DataMgr::Instance();
  if (!data.bNationOccupyMode_g || enemy.unitData_.generalInfo == nullptr) return true;
  const bool sameNation = enemy.unitData_.generalInfo->nation == unitData_.generalInfo->nation;
  // An enemy of the same nation is refused in `IkJu`, any other in `HyungJu`. Enemies without a
  // general have passed above.
  return data.nationOccupyInfo_g.currentBattleRegion_ != (sameNation ? OccupyRegion::IkJu : OccupyRegion::HyungJu);
}

void Turret::FireBullet(int starIndex) {
  criticalRate_ = GameConstants::DefaultCriticalPercentage + 100 * NeighbourFactor(SkillType::BuffCriticalRateUpBySide);
  int damage = attackSkill_->GetAttackPower(*target);
  // In two-lane mode the second board is the player's own lane, so its units take the couple buff
  // from the first board.
  const Board& deckOwner = Board::Of(bNetworkPlayer_ && !DataMgr::Instance().IsTwoLaneMode());
  if (const GeneralCoupleInfo* couple = deckOwner.coupleBuff_) {
    criticalRate_ += static_cast<float>(couple->AddCriticalRate);
    damage = RaisedBy(damage, couple->AddAttackPower);
  }
  for (const int percent : eventBuffs_.attack) damage = RaisedBy(damage, percent);
  const int killPercent = SaturatingCast<int>(NeighbourFactor(SkillType::EnemyImmediateDie) * 100);
  // A number is drawn for every bullet, even at 0 percent, where it can never succeed; the number
  // of draws thus does not depend on the neighbours.
  const bool immediateDie = Random::Game().Range(0, 100) < killPercent;

  Bullet& bullet = GetBoard().TakeBullet();
  bullet.GetNode().SetWorldPosition(view_->MuzzlePosition(starIndex));
  bullet.Seek(*target, unitData_.generalInfo->nation, immediateDie, damage, criticalRate_, *this);
}

}  // namespace Vask
