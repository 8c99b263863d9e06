/*
 * Runs a normal enemy from its set-up to its removal. SetUnitData draws the face and class badge;
 * then each fixed step in which the enemy may move walks it first and recomputes its depth last,
 * from the new position. It can go in three ways: Die credits a turret and plays the death, Leak
 * hands its damage to BreakThrough, and DestroyEnemy takes it away without either.
 */
#include "board/enemies/StageEnemyControl.h"

#include <fmt/format.h>

#include "board/Turret.h"
#include "core/tables/GameConstants.h"
#include "core/tables/GeneralRows.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"
#include "skills/SkillBase.h"

namespace Vask {
namespace {

constexpr float kOriginScale = 0.9f;
constexpr float kDeathScale = 1.3f;
constexpr float kRemovalScale = 1;
constexpr float kRemovalBadgeAlpha = 0.2f;
constexpr float kRemovalSeconds = 0.2f;

// Whoever is further along the path is drawn on top.
constexpr int kFirstOrder = 1050;
constexpr int kOrdersPerWaypoint = 50;
constexpr float kOrdersPerUnit = 10;

}  // namespace

void StageEnemyControl::Bind(Binder& layout) {
  layout.Field("faceIcon", faceIcon);
  layout.Field("enemyClassImg", enemyClassImg);
  layout.Field("hpBar_", hpBar_);
  // SetUnitData clamps the class to 1..size, and std::clamp needs an upper bound that is not below
  // the lower one, so an empty list is refused here.
  if (!layout.Property("enemyClassImgs", enemyClassImgs) || enemyClassImgs.empty()) layout.Fail("no class badges");
}

void StageEnemyControl::SetUnitData(const GeneralData& unitData, bool bNetworkPlay) {
  SetUp(EnemyType::Normal, unitData, bNetworkPlay);
  GetNode().SetScale(kOriginScale);
  faceIcon->SetPicture(fmt::format("FaceIcon/ICon{}", unitData.generalInfo->resourceId));
  // Classes count from 1 and the list from 0: with 5 badges, class 2 takes entry 1, class 0 takes
  // entry 0 and class 9 takes entry 4.
  enemyClassImg->SetPicture(enemyClassImgs[std::clamp(unitClass_, 1, static_cast<int>(enemyClassImgs.size())) - 1]);
  UpdateDepth();
}

void StageEnemyControl::OnFixedStep() {
  if (!bMove_ || !IsActing()) return;
  Walk(SlowedSpeed());
  UpdateDebuffObjects();
  UpdateDepth();
}

void StageEnemyControl::UpdateDepth() {
  // At waypoint index 2 and 1.5 units from the target, the order is 1050 + 100 - 15 = 1135, and it
  // rises to 1150 as the distance reaches 0.
  const int behind = static_cast<int>(glm::distance(Position(), Target()) * kOrdersPerUnit);
  GetNode().SetOrder(kFirstOrder + wayPointIndex * kOrdersPerWaypoint - behind);
}

void StageEnemyControl::ShowHp() { hpBar_->SetFill(static_cast<float>(HP_) / static_cast<float>(MAXHP_)); }

void StageEnemyControl::Die(Turret* ownerUnit) {
  if (ownerUnit != nullptr) {
    ownerUnit->AddKillEnemy(1);
    if (ownerUnit->HasSkill(SkillType::IfFinishAttackGetSP)) ownerUnit->attackSkill_->ExcuteSkill(nullptr);
  }
  LeaveBoard(true);
  PassOn();
  DestoryEffect();
  PlayDeath(kOriginScale, kDeathScale).Then([this] {
    CreateDebuffObject();
    Vanish();
  });
}

void StageEnemyControl::Leak() { BreakThrough(GameConstants::ENEMY_TO_CASTLE_DAMAGE); }

void StageEnemyControl::DestroyEnemy(bool bNoAnimaiton) {
  if (bNoAnimaiton) return Vanish();
  // Unlike Die, this path credits no turret and calls neither LeaveBoard nor PassOn.
  bAlive_ = false;
  DestoryEffect();
  Animate(enemyClassImg->GetNode()).FadeTo(kRemovalBadgeAlpha, kRemovalSeconds, Ease::OutQuad);
  Animate().ScaleTo(Vec2(kRemovalScale), kRemovalSeconds, Ease::OutQuad).Then([this] { Vanish(); });
}

}  // namespace Vask
