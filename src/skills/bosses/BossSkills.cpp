/*
 * Casts boss skills against the board that the boss walks on. `ExcuteSkill` is the common gate: it
 * checks the boss phase and the mirror rule, finds the enemy on the node and then calls the `Cast`
 * of the concrete skill. The skills that choose at random draw for their side, apply the outcome
 * to their own board and then report it, because the mirror skips the cast and would otherwise not
 * know what was drawn.
 */
#include "skills/bosses/BossSkills.h"

#include "battle/BattleMainMgr.h"
#include "battle/modes/BattleGameModeBase.h"
#include "board/Turret.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "match/PvpNetworkManager.h"
#include "skills/Battlefield.h"
#include "skills/SkillEffects.h"
#include "skills/objects/MoveDebuffs.h"
#include "skills/objects/SkillObjects.h"

namespace Vask {
namespace {

BattleGameModeBase& Mode() { return *BattleMainMgr::Instance()->currentGameMode_; }

/// For a boss that has shaken its slow off.
void HideSlow(EnemyBase& boss) {
  // This ends only what is shown and the active flag. The speed share and the stack count are
  // fields of the enemy, which this `DestroyObject` does not touch.
  if (auto* slow = boss.GetNode().Get<ObjectSlowMoveType>()) slow->DestroyObject();
}

}  // namespace

void BossSkill::ExcuteSkill(Node* target) {
  const bool isMirror = m_bNetworkPlayer && DataMgr::Instance().bPvpMode_g;
  if (!Mode().bBossState_ || (isMirror && !IsCastByMirror())) return;
  if (EnemyBase* boss = target != nullptr ? target->Get<EnemyBase>() : nullptr) Cast(*boss);
}

Board& BossSkill::GetBoard() const { return Board::Of(m_bNetworkPlayer); }

bool BossSkill::ReportsToPeer() const { return !m_bNetworkPlayer && DataMgr::Instance().bPvpMode_g; }

void SkillBossHatching::Cast(EnemyBase&) {
  for (const int unitClass : {EnemyClass::First, EnemyClass::First, EnemyClass::Fast}) {
    m_bNetworkPlayer ? Mode().CreateEnemyByBossForNetPlayer(unitClass) : Mode().CreateEnemyByBossForPlayer(unitClass);
  }
}

void SkillBossSilent::Cast(EnemyBase&) {
  constexpr int kDraws = 2;
  // A copy, so that filtering does not remove units from the board. It is filtered once, before
  // the draws: the second draw may hit the unit that the first one silenced, and a draw that meets
  // a shield is used up.
  std::vector<Ref<Turret>> candidates = GetBoard().buildedUnitTurrets;
  std::erase_if(candidates, [](const Turret* unit) { return unit->bSilent_; });
  if (candidates.empty()) return;

  for (int i = 0; i < kDraws; ++i) {
    Turret& unit = *candidates[Draw(m_bNetworkPlayer, static_cast<int>(candidates.size()))];
    if (unit.DisableShield()) continue;
    unit.SetSilent(true);
    if (ReportsToPeer()) PvpNetworkManager::Instance().SendSyncBossSkillSilent(unit.buildSlotIndex);
  }
}

void SkillBossAuthority::Cast(EnemyBase&) {
  std::vector<int> positions;
  std::vector<int> deckIndices;
  for (Turret* unit : GetBoard().buildedUnitTurrets) {
    if (!unit->DisableShield()) BecomeRandomGeneral(*unit);
    ShowEffect(m_skillInfo->hitEffectId, unit->GetNode());
    positions.push_back(static_cast<int>(positions.size()));
    // Read after the change, so the peer learns what the unit is now. Shielded units are listed as
    // well, which keeps both lists equally long; three units give the positions 0, 1 and 2.
    deckIndices.push_back(unit->unitData_.deckIndex_);
  }
  GetBoard().Refresh();
  if (ReportsToPeer()) PvpNetworkManager::Instance().SendSyncBossSkillAuthority(positions, deckIndices);
}

void SkillBossMeteor::Cast(EnemyBase&) {
  // Both checks come before the draw, which needs at least one unit to choose from.
  if (!HasMeteor(*m_skillInfo) || GetBoard().UnitCount() == 0) return;
  const int position = Draw(m_bNetworkPlayer, GetBoard().UnitCount());
  LaunchMeteor(*m_skillInfo, m_bNetworkPlayer, position);
  if (ReportsToPeer()) PvpNetworkManager::Instance().SendSyncBossSkillMeteor(position);
}

void SkillBossHeal::Cast(EnemyBase& boss) {
  boss.Heal(SaturatingCast<int>(m_skillInfo->effectValue[0] * static_cast<float>(boss.MAXHP_)), true);
  HideSlow(boss);
}

void SkillBossRoar::Cast(EnemyBase&) {
  std::vector<Ref<Turret>> candidates = GetBoard().buildedUnitTurrets;
  if (candidates.empty()) return;

  // Half is rounded down, but at least one: one unit gives one strike, five give two. The list
  // below therefore never runs empty, even though each unit that loses a star leaves it.
  std::vector<int> struckSlots(std::max<size_t>(1, candidates.size() / 2));
  for (int& slot : struckSlots) {
    const auto drawn = candidates.begin() + Draw(m_bNetworkPlayer, static_cast<int>(candidates.size()));
    Turret& unit = **drawn;
    slot = unit.buildSlotIndex;
    PlaceEffect(m_bNetworkPlayer ? m_skillInfo->castEffectId : m_skillInfo->hitEffectId, unit.WorldPosition());
    if (unit.DisableShield()) continue;  // and may be drawn again
    unit.LoseStar();
    candidates.erase(drawn);
  }
  GetBoard().Refresh();
  if (ReportsToPeer()) PvpNetworkManager::Instance().SendSyncBossSkillRoar(struckSlots);
}

void SkillBossDash::Cast(EnemyBase& boss) {
  boss.Dash(m_skillInfo->effectValue[0], m_skillInfo->effectValue[1]);
  HideSlow(boss);
}

}  // namespace Vask
