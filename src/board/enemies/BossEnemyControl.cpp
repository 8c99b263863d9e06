/*
 * Runs a boss from its set-up to its end on the board. SetUnitData must come first, as it sets the
 * row and the skills that the fixed step reads. Each step updates debuffs, then the skill timer,
 * then the walk; a cast halts the last two until a delayed call or a dash releases them. The fixed
 * step does nothing while the game mode's entrance flag is set, which the last tween of the
 * entrance clears.
 */
#include "board/enemies/BossEnemyControl.h"

#include "battle/BattleMainMgr.h"
#include "battle/BattleSetting.h"
#include "battle/Waypoints.h"
#include "battle/modes/BattleGameModeBase.h"
#include "board/Board.h"
#include "board/Turret.h"
#include "core/DataMgr.h"
#include "core/EffectMgr.h"
#include "core/effects/FxPool.h"
#include "core/util/Saturate.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"
#include "skills/SkillBase.h"
#include "skills/SkillFactory.h"

namespace Vask {
namespace {

/// The first skill opens; the next two take turns for ever.
constexpr int kSkillsInCycle = 3;

// The entrance
constexpr size_t kGatheringWaypoint = 2;
constexpr float kGatheringSeconds = 1;
constexpr float kWalkToStartSeconds = 1;

BattleGameModeBase& Mode() { return *BattleMainMgr::Instance()->currentGameMode_; }

int CastleDamage() {
  const DataMgr& data = DataMgr::Instance();
  const StageStoryEntity* stage = data.bStageHistoryMode_g ? data.GetStageStory(data.stageId_g) : nullptr;
  return stage != nullptr ? stage->BossAp : DataMgr::BOSS_TO_CASTLE_DAMAGE;
}

}  // namespace

BossEnemyControl::BossEnemyControl()
    : GreatEnemy({.originScale = 0.5f, .hitScale = 0.55f, .deathScale = 0.7f, .order = 3999, .facePath = "CardImg/"}) {}

void BossEnemyControl::Bind(Binder& layout) {
  GreatEnemy::Bind(layout);
  layout.Field("bossType", bossType);
  layout.Property("bossTypeSprites_", bossTypeSprites_);
}

void BossEnemyControl::SetUnitData(const BossEntity& bossInfo, const GeneralData& unitData, bool bNetworkPlay) {
  SetUp(EnemyType::Boss, unitData, bNetworkPlay);
  ShowGeneral();
  bossInfo_ = &bossInfo;
  // Ids count from 1 and the list from 0, so id 1 takes entry 0; an id beyond the list must not
  // index it.
  const bool hasBadge = bossInfo.id >= 1 && bossInfo.id <= std::ssize(bossTypeSprites_);
  bossType->SetPicture(hasBadge ? bossTypeSprites_[bossInfo.id - 1] : "");
  skillCoolTime_ = DataMgr::Boss_First_Skill_Active_Time;
  ap_ = CastleDamage();
  LearnSkills();
}

void BossEnemyControl::LearnSkills() {
  for (const int id : bossInfo_->useSkillId) {
    const SkillInfo* row = DataMgr::Instance().GetSkillInfo(id);
    SkillBase* skill = AttachBossSkill(GetNode(), row);
    if (skill != nullptr) skill->SetSkill(row, &unitData_, nullptr, bNetworkPlay_);
    // A null is kept too, so that a skill's place in the list stays its place in the row, by which
    // the cycle picks it.
    bossSkills_.emplace_back(skill);
  }
}

void BossEnemyControl::OnFixedStep() {
  if (!IsActing() || Mode().bBossAppearState_) return;
  UpdateDebuffObjects();
  // Asked again because a debuff may have killed the boss in the line above.
  if (!bAlive_ || bMoveStopForSkill_) return;
  if (!bDashState_) UpdateSkillCycle();
  // Slows do not count in a dash: with speed 2, factor 3 and a slow of 0.5 it runs at 6, otherwise
  // at 1.
  if (bMove_) Walk(bDashState_ ? speed_ * dashValue_ : SlowedSpeed());
}

// The timer stands still during a halt or a dash, so the row's cool time counts from when the boss
// is free again, not from the cast.
void BossEnemyControl::UpdateSkillCycle() {
  skillTimer_ += kTickSeconds;
  if (skillTimer_ < skillCoolTime_) return;
  skillTimer_ = 0;
  skillCoolTime_ = bossInfo_->coolTime;
  // Set before the cast, since a skill that calls Dash clears it at once; set afterwards, it would
  // hold the dash in place.
  bMoveStopForSkill_ = true;
  CallLater(bossInfo_->moveStopTimeForSkill, &BossEnemyControl::DisableMoveStopForSkill);

  if (!bossSkills_.empty()) {
    // A short list repeats its last skill.
    if (SkillBase* skill = bossSkills_[std::min<size_t>(skillStep_, bossSkills_.size() - 1)]) Cast(*skill);
  }
  // The steps run 0, 1, 2, 1, 2; with only two skills the picks are 0, 1, 1, 1.
  if (++skillStep_ >= kSkillsInCycle) skillStep_ = 1;
}

void BossEnemyControl::Cast(SkillBase& skill) {
  skill.ExcuteSkill(&GetNode());
  const EffectInfo* row = EffectMgr::Instance().GetEffectInfo(skill.m_skillInfo->castEffectId);
  Node* effect = row != nullptr ? FxPool::Instance()->GetEffect(row->id_) : nullptr;
  if (effect == nullptr) return;
  if (row->addParent_ == 1) effect->SetParent(GetNode());
  effect->SetWorldPosition(Position());
}

void BossEnemyControl::DisableMoveStopForSkill() { bMoveStopForSkill_ = false; }

void BossEnemyControl::Dash(float dashValue, float dashTime) {
  bMoveStopForSkill_ = false;
  bDashState_ = true;
  slowMoveDebuffValue_ = 0;
  slowMoveDebuffCnt_ = 0;
  dashValue_ = dashValue;
  CallLater(dashTime, &BossEnemyControl::EndDash);
}

void BossEnemyControl::EndDash() { bDashState_ = false; }

void BossEnemyControl::Heal(int healHp, bool bClearDebuff) {
  if (bClearDebuff) ClearDebuffs();
  GreatEnemy::Heal(healHp, bClearDebuff);
}

void BossEnemyControl::Die(Turret* ownerUnit) {
  if (ownerUnit != nullptr) ownerUnit->AddKillEnemy(1);
  Mode().SetBossCompleted(!bNetworkPlay_);
  LeaveBoard(true);
  RestBlades();
  Fall();
}

void BossEnemyControl::RestBlades() const {
  for (const Turret* unit : Board::Of(bNetworkPlay_).buildedUnitTurrets) {
    if (unit != nullptr && unit->HasSkill(SkillType::MeleeRotateAttack)) unit->attackSkill_->ResetSkill();
  }
}

void BossEnemyControl::Leak() {
  BattleMainMgr& battle = *BattleMainMgr::Instance();
  LeaveBoard(false);
  battle.HitToCastle(ap_, !bNetworkPlay_);
  // Read after the hit, since a battle that is over by then does not complete the phase.
  if (!battle.bGameOver_) Mode().SetBossCompleted(!bNetworkPlay_);
}

void BossEnemyControl::SetAppearAction() {
  const Path& path = PathOf(Side());
  const Vec2 gathering = path[std::min(kGatheringWaypoint, path.size() - 1)];
  for (EnemyBase* enemy : Board::Of(bNetworkPlay_).enemyList_) {
    if (enemy == nullptr || enemy->enemyType_ == EnemyType::Boss) continue;
    // Its own walk would pull against the tween.
    enemy->bMove_ = false;
    enemy->Animate().MoveTo(gathering, kGatheringSeconds);
  }
  CallLater(kGatheringSeconds, &BossEnemyControl::EndAppearEnemyMove);
}

void BossEnemyControl::EndAppearEnemyMove() {
  if (!bAlive_) return;
  Board& board = Board::Of(bNetworkPlay_);
  std::int64_t swallowed = 0;
  // The list is taken out first, so that no removal can touch what the loop runs over, and only
  // this boss is put back.
  for (EnemyBase* enemy : std::exchange(board.enemyList_, {})) {
    if (enemy == nullptr || enemy->enemyType_ == EnemyType::Boss) continue;
    swallowed = SaturatingAdd(swallowed, enemy->HP_);
    enemy->DestroyEnemy(true);
  }
  board.AddEnemy(this);

  const int gain = SaturatingCast<int>(BattleSetting::Instance()->bossGainHpRate_ * static_cast<float>(swallowed));
  // Both values become the current HP plus the gain: 10000 HP, 3000 swallowed and a rate of 0.5
  // make 11500 of 11500.
  HP_ = MAXHP_ = SaturatingAdd(HP_, gain);
  ShowHp();
  Animate().MoveTo(PathOf(Side()).front(), kWalkToStartSeconds).Then([] { Mode().bBossAppearState_ = false; });
}

}  // namespace Vask
