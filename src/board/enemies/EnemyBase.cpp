/*
 * Carries an enemy along its board's waypoints and settles hits, healing, debuffs and its end.
 * SetUp must run first, since it fills the HP, speed and side that the rest reads. A hit that
 * empties the HP leads to Die and the last waypoint to Leak; the alive flag is cleared before
 * either, so that further hits and heals are ignored. The protected helpers supply the parts of
 * those endings: leaving the board, passing the enemy on, the death burst and the removal of the
 * node.
 */
#include "board/enemies/EnemyBase.h"

#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/Waypoints.h"
#include "battle/modes/BattleGameModeBase.h"
#include "board/Board.h"
#include "board/enemies/EnemyMotion.h"
#include "core/DataMgr.h"
#include "core/effects/FxPool.h"
#include "core/util/Saturate.h"
#include "engine/motion/Tween.h"
#include "match/CmdHandler.h"
#include "match/PvpNetworkManager.h"
#include "skills/objects/ObjectBase.h"
#include "skills/objects/SkillObjects.h"

namespace Vask {
namespace {

constexpr float kArrivalRadius = 0.01f;
constexpr float kDeathSeconds = 0.2f;

}  // namespace

void EnemyBase::SetUp(EnemyType type, const GeneralData& unitData, bool bNetworkPlay) {
  enemyType_ = type;
  bNetworkPlay_ = bNetworkPlay;
  unitData_ = unitData;
  if (type != EnemyType::Boss) unitClass_ = unitData.generalInfo->unitClass;
  // Data with an HP of 0 or less still gives 1, so that the enemy does not start as one already
  // slain.
  HP_ = MAXHP_ = std::max<std::int64_t>(unitData.hp_, 1);
  speed_ = unitData.moveSpeed_;
  motion_ = GetNode().Get<EnemyMotion>();
  ShowHp();
}

bool EnemyBase::IsActing() const { return bAlive_ && !BattleMainMgr::Instance()->bGameOver_; }

Vec2 EnemyBase::Target() const { return PathOf(Side())[wayPointIndex]; }

void EnemyBase::Walk(float speed) {
  const Vec2 target = Target();
  // A slow above 1 turns the speed negative, as 2 with a slow of 1.2 gives -0.4; the floor of 0
  // makes it stand instead.
  const Vec2 position = MoveTowards(Position(), target, std::max(speed, 0.0f) * kTickSeconds);
  GetNode().SetPosition(position);
  if (glm::distance(position, target) <= kArrivalRadius) GoNextWayPoint();
}

void EnemyBase::GoNextWayPoint() {
  // With five waypoints, arrival at index 3 turns it to 4, and arrival at 4 is the leak.
  if (wayPointIndex + 1 < std::ssize(PathOf(Side()))) {
    ++wayPointIndex;
    return;
  }
  bAlive_ = false;
  Leak();
  Vanish();
}

void EnemyBase::GoToStartPoint() {
  if (!bAlive_) return;
  wayPointIndex = 0;
  GetNode().SetPosition(Target());
}

void EnemyBase::HitDamge(int damage, bool bImmediateDie, Turret* ownerUnit) {
  if (!bAlive_) return;
  // With 50 of 100 HP, a damage of 70 leaves 0 and one of -80 leaves 100.
  const bool slain = bImmediateDie && enemyType_ == EnemyType::Normal;
  // A skill factor below zero makes a negative damage, which heals no further than the full HP.
  HP_ = slain ? 0 : std::clamp<std::int64_t>(SaturatingSub(HP_, damage), 0, MAXHP_);
  if (motion_) motion_->Hit();
  ShowHp();
  if (HP_ > 0) return;
  bAlive_ = false;
  Die(ownerUnit);
}

void EnemyBase::Heal(int healHp, bool /*bClearDebuff*/) {
  if (!bAlive_) return;
  HP_ = std::min(SaturatingAdd(HP_, healHp), MAXHP_);
  ShowHp();
}

void EnemyBase::LeaveBoard(bool killed) {
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  const int sp = battle.currentGameMode_->GetGainSp(enemyType_);
  Board& board = Board::Of(bNetworkPlay_);
  board.DestroyEnemy(this);
  board.AddSp(sp);
  if (killed && battle.IsCoopLayout()) board.Other().AddSp(sp);
}

void EnemyBase::PassOn() const {
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  BattleGameModeBase& mode = *battle.currentGameMode_;
  if (battle.IsCoopLayout() || mode.bBossState_) return;

  // An online match sends a message about the death; any other duel has the mode create the enemy
  // here, for the side opposite to this one.
  if (DataMgr::Instance().bPvpMode_g) {
    // Each peer reports its own board only.
    if (bNetworkPlay_) return;
    PvpNetworkManager::Instance().SendSyncEnemyDie(CmdHandler::Instance()->frameIndex_, enemyIndex, unitClass_);
  } else if (bNetworkPlay_) {
    mode.CreateSendingPvpEnemyForPlayer(unitClass_);
  } else {
    mode.CreateSendingPvpEnemyForNetPlayer(unitClass_);
  }
}

void EnemyBase::BreakThrough(int castleDamage) {
  LeaveBoard(false);
  PassOn();
  BattleMainMgr::Instance()->HitToCastle(castleDamage, !bNetworkPlay_);
}

Tween& EnemyBase::PlayDeath(float fromScale, float toScale) {
  Node& node = GetNode();
  // A move or scale still running would otherwise compete with the death for the node.
  node.CancelTweens();
  node.SetScale(fromScale);
  FxPool::Instance()->dieEffectPool->GetObject().SetWorldPosition(Position());
  if (motion_) motion_->Fall();
  return Animate().Value(0, 1, kDeathSeconds, Ease::Linear, [this, fromScale, toScale](float dying) {
    // From 0.55 to 0.7, half the time gives 0.6625, since OutQuad is 0.75 there. The end takes the
    // target itself, free of rounding.
    GetNode().SetScale(dying == 1 ? toScale : fromScale + (toScale - fromScale) * Eased(Ease::OutQuad, dying));
    if (motion_) motion_->ShowDeath(dying);
  });
}

void EnemyBase::Vanish() {
  bAlive_ = false;
  // The pooled effects hang below the node and would be destroyed with it.
  DestoryEffect();
  GetNode().Destroy();
}

void EnemyBase::DestoryEffect() {
  for (EffectControl* effect : GetNode().GetAllInChildren<EffectControl>()) {
    if (effect->IsActive()) effect->DestroyEffect();
  }
  for (AutoKillPooled* effect : GetNode().GetAllInChildren<AutoKillPooled>()) {
    if (effect->IsActive()) effect->DestroyEffect();
  }
}

void EnemyBase::CreateDebuffObject() { DropDeathTrap(*this); }

bool EnemyBase::IsFindAttackDebuff(int ownerId) const {
  return std::any_of(attackDebuffList_.begin(), attackDebuffList_.end(),
                     [ownerId](const Ref<ObjectBase>& debuff) { return debuff && debuff->m_ownerId == ownerId; });
}

void EnemyBase::UpdateDebuffObjects() {
  // By index: a debuff may take itself off the list, or kill its bearer.
  for (size_t i = 0; bAlive_ && i < attackDebuffList_.size(); ++i) {
    if (ObjectBase* debuff = attackDebuffList_[i]) debuff->UpdateObject();
  }
}

void EnemyBase::ClearDebuffs() {
  // Emptied first, so that a debuff taking itself off the list cannot upset the loop; the sums are
  // zeroed last, to override whatever a debuff changes as it goes.
  for (ObjectBase* debuff : std::exchange(attackDebuffList_, {})) {
    if (debuff != nullptr) debuff->DestroyObject();
  }
  debuffActivateSkillObjectId_ = 0;
  debuffActivateSkillDamage_ = 0;
  slowMoveDebuffValue_ = 0;
  slowMoveDebuffCnt_ = 0;
}

}  // namespace Vask
