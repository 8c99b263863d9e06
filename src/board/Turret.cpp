/*
 * Sets a unit up on its slot, rebuilds it when its general or stars change, and takes it down.
 * `SetUnitData` begins each life: it copies the record, clears what the last life gathered,
 * attaches skill and targeting, reads the event buffs and then shows the unit. `Rebind` recomputes
 * the stats and takes the same path with the unit's own record. The firing code depends on what is
 * left here, chiefly `attackSpeed_`, `eventBuffs_`, `startFrame_` and `bAppearState_`.
 */
#include "board/Turret.h"

#include <algorithm>
#include <utility>

#include "board/Board.h"
#include "board/TurretView.h"
#include "board/effects/NumberEffects.h"
#include "board/enemies/EnemyBase.h"
#include "core/DataMgr.h"
#include "core/GeneralDataMgr.h"
#include "core/util/Rounding.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"
#include "match/CmdHandler.h"
#include "skills/SkillBase.h"
#include "skills/SkillEffects.h"
#include "skills/SkillFactory.h"
#include "skills/objects/ObjectShieldType.h"
#include "skills/targeting/TargetingBase.h"

namespace Vask {
namespace {

constexpr int kDefaultSkill = 10001;
constexpr float kRetargetSeconds = 0.1f;
constexpr float kAppearStepSeconds = 0.2f;
constexpr Vec2 kAppearOvershoot{1.13f, 1.13f};
constexpr float kLevelUpEffectSeconds = 0.4f;
constexpr float kSuppressBonusPerGrade = 0.25f;

// These values are compared with the `BuffTypes` of an event row, so their order is part of the
// data.
enum BuffType { kAttackBuff, kSpeedBuff, kCriticalDamageBuff };

/// The first five regions halve the attack of one nation each, and the next five its speed.
void ApplyOccupyRule(GeneralData& unitData, int region) {
  // For nation 2, region 2 halves the attack and region 2 + `NationType::MAX` doubles
  // `attackSpeed_`, which is the interval between attacks, so doubling it slows the unit. The
  // attack is divided as a whole number: 101 becomes 50.
  const int nation = unitData.generalInfo->nation;
  if (region == nation) unitData.ap_ /= 2;
  if (region == nation + NationType::MAX) unitData.attackSpeed_ *= 2;
}

TurretView::Gear GearOf(const Turret& unit) {
  if (unit.HasSkill(SkillType::GearType1)) return TurretView::Gear::First;
  return unit.HasSkill(SkillType::GearType2) ? TurretView::Gear::Second : TurretView::Gear::None;
}

}  // namespace

void RecomputeUnitStats(GeneralData& unitData) {
  const GeneralEntity& general = *unitData.generalInfo;
  // Both stats are overwritten before any rule is applied, so repeated calls do not compound: an
  // attack of 100 that a region halves is 50 after every call, not 25 after the second.
  unitData.ap_ =
      GeneralDataMgr::MakeAttackPoint(general, unitData.cardClassLevel, unitData.unitInGameLevel, unitData.awakenLevel);
  unitData.attackSpeed_ = GeneralDataMgr::MakeAttackSpeed(general, unitData.cardClassLevel);

  const DataMgr& data = DataMgr::Instance();
  if (data.bNationOccupyMode_g) ApplyOccupyRule(unitData, data.nationOccupyInfo_g.currentBattleRegion_);
  unitData.ap_ = WithSuppressBonus(unitData.ap_, general);
}

// Each revolt favours one category of generals, the more the higher their grade.
int WithSuppressBonus(int attack, const GeneralEntity& general) {
  const DataMgr& data = DataMgr::Instance();
  const bool favoured = general.category == data.nationSuppressInfo_g.currentBattleRegion_ + 1;
  if (!data.bNationSuppressMode_g || !favoured || general.rank >= CardGrade::MAX) return attack;
  // The rank is raised by one so that rank 0 gains too. An attack of 200 at rank 2 gains 200 *
  // 0.25 * 3 = 150 and becomes 350; the sum saturates instead of overflowing.
  const float bonus = static_cast<float>(attack) * kSuppressBonusPerGrade * static_cast<float>(general.rank + 1);
  return SaturatingAdd(attack, Nearest(bonus));
}

void Turret::Bind(Binder& layout) {
  layout.Field("view_", view_);
  layout.Field("levelUpEffect", levelUpEffect);
}

void Turret::OnCreate() { CallRepeating(0, kRetargetSeconds, &Turret::UpdateTarget); }

void Turret::SetUnitData(int buildSlot, const GeneralData& unitData, int unitActivateFrameIndex, bool bNetworkPlay) {
  // `Rebind` passes `unitData_` itself, so from here on only the member is read. The stats are not
  // worked out here; a caller that changed the general or stars must have recomputed them.
  unitData_ = unitData;
  buildSlotIndex = buildSlot;
  bNetworkPlayer_ = bNetworkPlay;
  startFrame_ = unitActivateFrameIndex;
  bStartWaitting_ = true;

  // Nothing of its earlier life goes on, not even a volley.
  StopRoutines();
  target = nullptr;
  criticalRate_ = 0;
  attackSuccessCnt_ = 0;
  targetEnemyIndex_ = -1;
  gearSkillCnt_ = 0;
  bSilent_ = false;
  bNoChange_ = false;
  bActivate_AddAttackByCntAndFormationMatchEffect = false;
  bActivate_AddAttackByCntAndFormationMatchEffect2 = false;

  // The skill comes first because `GearOf` and `SetComboCnt` below ask for its type. The combo
  // count has to follow `Show`, which hides the digits.
  SetUpSkill();
  ReadBuffEvent();
  view_->Show(unitData_, GearOf(*this));
  SetDragState(false);
  SetComboCnt(GetBoard().comboSkillCnt_, false);
  Appear();
}

void Turret::SetUpSkill() {
  // The old skill's effect is ended while `attackSkill_` still refers to it; after the assignment
  // below it could no longer be reached from here.
  if (attackSkill_) attackSkill_->DisableSkillEffect();
  const DataMgr& data = DataMgr::Instance();
  skillInfo_ = data.GetSkillInfo(unitData_.generalInfo->attackSkillID);
  if (skillInfo_ == nullptr) skillInfo_ = data.GetSkillInfo(kDefaultSkill);

  attackSkill_ = &AttachUnitSkill(GetNode(), skillInfo_);
  // The skill is given the turret's own record, not the one that the caller passed in, which may
  // be short-lived.
  attackSkill_->SetSkill(skillInfo_, &unitData_, this, bNetworkPlayer_);
  targetingUpdate = &AttachTargeting(GetNode(), skillInfo_);
  targetingUpdate->SetTargeting(bNetworkPlayer_, unitData_.generalInfo->id);
  UpdateSkillData();
}

void Turret::ReadBuffEvent() {
  // Cleared before the early returns, so a unit that turns into a general outside the event does
  // not keep the old bonuses.
  eventBuffs_ = {};
  buffEventCriticalDamage_ = 0;
  const DataMgr& data = DataMgr::Instance();
  const BuffEventEntity* event = data.GetBuffEvent(data.buffEventId_g);
  if (event == nullptr || data.buffEventRemainTime_g <= 0) return;
  if (std::count(event->GeneralIds.begin(), event->GeneralIds.end(), unitData_.generalInfo->id) == 0) return;

  eventBuffs_.listed = true;
  // Bounded by the shortest of the three, so a row with more than two entries, or with lists of
  // unequal length, is never read past its end.
  const size_t entries = std::min({eventBuffs_.attack.size(), event->BuffTypes.size(), event->BuffValues.size()});
  for (size_t i = 0; i < entries; ++i) {
    // Attack and speed keep one place per entry because they are applied one after the other when
    // firing, while critical damage is summed. Types {0, 2} with values {10, 50} give attack {10,
    // 0} and critical damage 50.
    const int value = event->BuffValues[i];
    if (event->BuffTypes[i] == kAttackBuff) eventBuffs_.attack[i] = value;
    if (event->BuffTypes[i] == kSpeedBuff) eventBuffs_.speed[i] = value;
    if (event->BuffTypes[i] == kCriticalDamageBuff) buffEventCriticalDamage_ += value;
  }
}

void Turret::Appear() {
  // Holds back `IsReadyToAct` until both scale steps are over, 0.4 seconds in all. Running tweens
  // are cancelled first, or an earlier appearance would go on scaling the same node.
  bAppearState_ = true;
  GetNode().CancelTweens();
  GetNode().SetScale(0);
  Animate()
      .ScaleTo(kAppearOvershoot, kAppearStepSeconds, Ease::OutQuad)
      .ScaleTo({1, 1}, kAppearStepSeconds, Ease::OutQuad)
      .Then([this] { bAppearState_ = false; });
}

void Turret::Rebind() {
  RecomputeUnitStats(unitData_);
  // With the present frame as its start the frame wait ends at once, so only the appearance delays
  // the unit.
  SetUnitData(buildSlotIndex, unitData_, CmdHandler::Instance()->frameIndex_, bNetworkPlayer_);
}

void Turret::UpdateSkillData() {
  if (skillInfo_ == nullptr) return;
  attackSkill_->UpdateLevel(unitData_.cardClassLevel, DataMgr::GetGeneralDefaultClassLevel(unitData_.generalInfo->rank),
                            unitData_.unitInGameLevel);
}

bool Turret::LoseStar() {
  // Going from 3 stars to 2 rebinds the unit, which also breaks off its volley and clears its
  // counters. Going from 1 to 0 removes it, so a caller that gets false must treat the unit as
  // gone.
  if (--unitData_.unitStarLevel > 0) {
    Rebind();
    return true;
  }
  GetBoard().RemoveUnit(*this);
  return false;
}

void Turret::Die() {
  // The effect and the shield are ended explicitly before the node goes, since the shield is an
  // object of its own that the turret merely refers to.
  attackSkill_->DisableSkillEffect();
  DisableShield();
  GetNode().Destroy();
}

Board& Turret::GetBoard() const { return Board::Of(bNetworkPlayer_); }

bool Turret::HasSkill(SkillType type) const { return skillInfo_ != nullptr && skillInfo_->type == type; }

bool Turret::Installs(ObjectActiveType kind) const {
  return HasSkill(SkillType::ObjectInstall) && attackSkill_->Installs(kind);
}

void Turret::ShowHitEffect(Node& on) const {
  if (skillInfo_ != nullptr) ShowEffect(skillInfo_->hitEffectId, on);
}

void Turret::PlayHitSound() const {
  if (skillInfo_ != nullptr) PlayEffectSound(skillInfo_->hitEffectId);
}

void Turret::SetComboCnt(int comboCnt, bool bShowEffect) {
  if (!HasSkill(SkillType::Combo)) return;
  if (bShowEffect) ShowHitEffect(GetNode());
  view_->ShowCombo(comboCnt);
}

void Turret::ShowLevelUpEffect() {
  // The effect hangs on the board instead of the unit, so the unit's own scaling does not distort
  // it.
  LevelUpEffect& effect = levelUpEffect.Instantiate<LevelUpEffect>(GetBoard().GetNode());
  effect.GetNode().SetWorldPosition(WorldPosition());
  effect.CreateEffect(unitData_.unitInGameLevel);
  effect.GetNode().DestroyAfter(kLevelUpEffectSeconds);
  SetStarLevelUp();
}

void Turret::SetStarLevelUp() {
  if (!HasSkill(SkillType::AttackSpeedUp)) return;
  float& interval = unitData_.attackSpeed_;
  // The cut is a share of the present interval, so it compounds: with a factor of 0.1, 1.0 becomes
  // 0.9 and then 0.81. It is written into the record and lasts until `RecomputeUnitStats`
  // overwrites it.
  interval = std::max(interval - interval * attackSkill_->m_skillFactor[0], 0.0f);
  ShowHitEffect(GetNode());
}

void Turret::SetDragState(bool bDrag) {
  // A silenced unit cannot be picked up, but putting down is always let through; otherwise a unit
  // silenced during a drag would stay hidden.
  if (bDrag && bSilent_) return;
  bDragState = bDrag;
  view_->SetActive(!bDrag);
  if (shieldObject_) shieldObject_->SetActive(!bDrag);
}

void Turret::SetEnableBlockImg(bool bOn) { view_->SetGreyed(bOn); }

void Turret::SetSilent(bool bSilent) {
  bSilent_ = bSilent;
  view_->ShowMark(TurretView::kSilence, bSilent);
  // Silence makes `OnFixedStep` return before `UpdateSkill`, so a rotating attack gets no further
  // step in which to wind itself down and has to be reset here.
  if (bSilent && HasSkill(SkillType::MeleeRotateAttack)) attackSkill_->ResetSkill();
}

bool Turret::DisableShield() {
  // The field is emptied before the shield is destroyed, so a call that comes back here meanwhile
  // finds no shield and does not destroy it twice.
  ObjectShieldType* shield = std::exchange(shieldObject_, nullptr);
  if (shield != nullptr) shield->DestroyObject();
  return shield != nullptr;
}

void Turret::AddAttackDamage(int attackDamage) const { GetBoard().AddAttackDamage(unitData_.deckIndex_, attackDamage); }

void Turret::AddKillEnemy(int killCnt) const { GetBoard().AddKillEnemy(unitData_.deckIndex_, killCnt); }

}  // namespace Vask
