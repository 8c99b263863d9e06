/*
 * Handles many skill types in one class, branching on the row's type in each hook. ExcuteSkill
 * acts on the whole field or around a target, UpdateSkill runs the timed changes of the unit
 * itself, and GetAttackPower and OnBulletHit shape its bullets. The formation skills share
 * counters between these hooks: shots at one target raise damageUpCnt_, which feeds both the
 * attack and the splash. Changes to the unit end in PublishChange, which redraws the board and
 * tells the peer.
 */
#include "skills/units/SkillActivatorType.h"

#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "board/effects/NumberEffects.h"
#include "core/DataMgr.h"
#include "core/util/Rounding.h"
#include "skills/Battlefield.h"
#include "skills/SkillDamage.h"
#include "skills/SkillEffects.h"

namespace Vask {
namespace {

using enum SkillType;

constexpr int kMaxStars = GameConstants::MAX_UNIT_STAR_LEVEL;

}  // namespace

// Some of these types, such as CreateUnit, have no branch in this class and simply shoot with the
// unit's own attack.
bool SkillActivatorType::Serves(SkillType type) {
  static constexpr std::array kTypes{DebuffActivateObjectIfEnemyDie,
                                     ChangeUnitPostionIfSameStarLevel,
                                     MixUnitOnlySameStarLevel,
                                     ChangeUnitAndStarGradeUpDown,
                                     AddAttackByCntAndFormationMatchEffect,
                                     AddAttackByCntAndFormationMatchEffect2,
                                     ChangeSameUnitToTarget,
                                     UpStarAndChaneUnit,
                                     CreateUnit,
                                     Combo,
                                     GearType1,
                                     GearType2,
                                     TargetStarUp,
                                     IfFinishAttackGetSP,
                                     HealAllEnemysOrDamageAllEnemys};
  return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

void SkillActivatorType::SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret,
                                  bool bNetworkPlayer) {
  SkillBase::SetSkill(skillInfo, unitData, turret, bNetworkPlayer);
  coolTimer_ = 0;
  attackCnt_ = 0;
  damageUpCnt_ = 0;
  // Below zero means that no target has been shot at yet.
  currentTargetIndex_ = -1;
}

void SkillActivatorType::ExcuteSkill(Node* target) {
  if (!m_turret) return;
  if (Is(IfFinishAttackGetSP)) {
    if (IsPlayersSide(m_bNetworkPlayer)) GrantSp(*PlayGameControl::Instance(), Nearest(m_skillFactor[0]));
  } else if (Is(HealAllEnemysOrDamageAllEnemys)) {
    // In co-operative battles it harms the enemies of both boards; otherwise it heals those that
    // the opponent has to beat.
    DataMgr::Instance().bCooperationMode_g ? DamageAllEnemies() : HealOpposingEnemies();
  } else if (IsFormationSkill() && target != nullptr) {
    if (const EnemyBase* struck = target->Get<EnemyBase>()) Splash(*struck);
  }
}

// The two timed skills read their interval from different places: the gamble from coolTime, as its
// first factor is the chance of success, and the steady growth from that first factor, in seconds.
void SkillActivatorType::UpdateSkill() {
  const bool gambles = Is(ChangeUnitAndStarGradeUpDown);
  if (!gambles && !Is(UpStarAndChaneUnit)) return;
  coolTimer_ += kTickSeconds;
  if (coolTimer_ < (gambles ? m_skillInfo->coolTime : m_skillFactor[0])) return;
  coolTimer_ = 0;
  if (m_bNetworkPlayer && HasHumanPeer()) return;  // its owner's device decides, and reports
  gambles ? Gamble() : GrowUp();
}

// For formation skills this also counts the shot, so it must be called once per shot. With an
// attack of 100, a factor of 15 and two raises the result is 130.
int SkillActivatorType::GetAttackPower(const EnemyBase& target) {
  if (Is(Combo)) return GetComboAp(Board::Of(m_bNetworkPlayer).comboSkillCnt_);
  if (Is(GearType1) || Is(GearType2)) return GearAp();
  if (!IsFormationSkill()) return m_unitData->ap_;
  CountShotAt(target);
  return SaturatingAdd(m_unitData->ap_, SaturatingMul(damageUpCnt_, Nearest(m_skillFactor[0])));
}

int SkillActivatorType::OnBulletHit(EnemyBase& enemy) {
  if (IsFormationSkill()) Splash(enemy);
  // Marks the enemy for DropDeathTrap, which reads both fields. A later hit overwrites the mark. A
  // factor of 30 at 3 stars stores 90.
  if (Is(DebuffActivateObjectIfEnemyDie)) {
    enemy.debuffActivateSkillObjectId_ = m_skillInfo->objectId;
    enemy.debuffActivateSkillDamage_ = SaturatingMul(WholeFactor(), m_unitData->unitStarLevel);
  }
  return 0;
}

// The factor is multiplied by the sum 1 + 2 + … + merges: 4 merges give 10, so a factor of 15
// yields 150 before the region's bonus. A negative count is taken as 0. The product is formed in
// 64 bits and only then narrowed.
int SkillActivatorType::GetComboAp(int comboCnt) const {
  const std::int64_t merges = std::max(0, comboCnt);
  const int sum = SaturatingCast<int>(SaturatingMul(Nearest(m_skillFactor[0]), merges * (merges + 1) / 2));
  // This attack does not start from the unit's own, so it has yet to get the region's bonus.
  return WithSuppressBonus(sum, *m_unitData->generalInfo);
}

bool SkillActivatorType::IsFormationSkill() const {
  return Is(AddAttackByCntAndFormationMatchEffect) || Is(AddAttackByCntAndFormationMatchEffect2);
}

// With a RowCount of 3, the third shot at the first target adds a raise, and already profits from
// it. A change of target drops all raises, and the shot that makes the change is not counted
// itself.
void SkillActivatorType::CountShotAt(const EnemyBase& target) {
  if (currentTargetIndex_ >= 0 && currentTargetIndex_ != target.enemyIndex) {
    attackCnt_ = 0;
    damageUpCnt_ = 0;
  } else if (++attackCnt_ >= RowCount()) {
    attackCnt_ = 0;
    ++damageUpCnt_;
  }
  currentTargetIndex_ = target.enemyIndex;
}

// Needs one of the turret's two formation flags. The damage grows with the raises, starting at one
// share: a factor of 20 deals 20 at first and 60 after two raises.
void SkillActivatorType::Splash(const EnemyBase& struck) {
  if (!m_turret->bActivate_AddAttackByCntAndFormationMatchEffect &&
      !m_turret->bActivate_AddAttackByCntAndFormationMatchEffect2) {
    return;
  }
  FindSplashed(m_bNetworkPlayer, struck, SplashRadius(m_skillInfo->effectType), findEnemyList_);
  const int damage = SaturatingMul(WholeFactor(), damageUpCnt_ + 1);
  for (EnemyBase* enemy : findEnemyList_) StrikeWithRoll(*this, damage, *enemy);
}

int SkillActivatorType::GearAp() const {
  const int ap = m_unitData->ap_;
  const int links = m_turret ? std::max(0, m_turret->gearSkillCnt_ - 1) : 0;
  return SaturatingAdd(ap, Nearest(static_cast<float>(links) * static_cast<float>(ap) * m_skillFactor[0]));
}

// Gathers the enemies of both boards first, so that no strike lands while a board's list is being
// walked. The share comes from the second factor, whereas healing uses the first.
void SkillActivatorType::DamageAllEnemies() {
  findEnemyList_.clear();
  for (const PlayerState side : kBothSides) {
    ForEachEnemy(Board::Of(side), [this](EnemyBase& enemy) { findEnemyList_.push_back(&enemy); });
  }
  for (EnemyBase* enemy : findEnemyList_) {
    Strike(*this, {std::max(0, ShareOf(enemy->MAXHP_, m_skillFactor[1]))}, *enemy);
  }
}

void SkillActivatorType::HealOpposingEnemies() const {
  ForEachEnemy(Board::Of(!m_bNetworkPlayer), [this](EnemyBase& enemy) {
    const int amount = std::max(0, ShareOf(enemy.MAXHP_, m_skillFactor[0]));
    ShowEffect(m_skillInfo->castEffectId, enemy.GetNode());
    enemy.Heal(amount, false);
    DamageNumberEffect::Show(enemy.Position(), amount, false, true);
  });
}

// Success adds a star and failure takes one, and either way the unit becomes a random general; a
// failure at one star leaves none and removes it. At the top, success only sets bNoChange_, which
// ends the rolls for as long as the unit stays there. Failure at the top costs a star as usual.
void SkillActivatorType::Gamble() {
  Turret& unit = *m_turret;
  const bool atTop = unit.unitData_.unitStarLevel >= kMaxStars;
  if (!atTop) unit.bNoChange_ = false;
  if (unit.bNoChange_) return;

  // The factor is a fraction here, so 0.45 becomes a chance of 45 percent.
  if (Chance(m_bNetworkPlayer, Nearest(m_skillFactor[0] * 100))) {
    unit.bNoChange_ = atTop;
    if (atTop) return;
    GainStar();
  } else {
    --unit.unitData_.unitStarLevel;
    ShowOnUnit(m_skillInfo->castEffectId);
  }
  unit.unitData_.unitStarLevel > 0 ? BecomeRandomGeneral(unit) : unit.GetBoard().RemoveUnit(unit);
  PublishChange();
}

// The same change without the risk; a unit at the top is left as it is.
void SkillActivatorType::GrowUp() {
  if (m_unitData->unitStarLevel >= kMaxStars) return;
  GainStar();
  BecomeRandomGeneral(*m_turret);
  PublishChange();
}

// The stars are raised first, since the comparison with the top uses the new number. The
// celebration and the mission report have separate conditions on the side.
void SkillActivatorType::GainStar() {
  const bool reachedTop = ++m_turret->unitData_.unitStarLevel >= kMaxStars;
  if (reachedTop && IsPlayersSide(m_bNetworkPlayer)) ActivateMake7Star();
  ShowOnUnit(m_skillInfo->hitEffectId);
  if (reachedTop && !m_bNetworkPlayer) PlayGameControl::Report7StarMission();
}

void SkillActivatorType::ActivateMake7Star() const { PlayGameControl::Instance()->Celebrate7Star(); }

// Only the local side's changes are sent, as the second board's are not this device's to report.
void SkillActivatorType::PublishChange() const {
  Board::Of(m_bNetworkPlayer).Refresh();
  if (!m_bNetworkPlayer) PlayGameControl::Instance()->SendSyncUnit();
}

}  // namespace Vask
