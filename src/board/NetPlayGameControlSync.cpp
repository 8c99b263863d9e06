/*
 * Applies reports from the peer's device to the local copy of its board. Lookups come first, so a
 * report about a unit or list position that is not here leaves the units as they are. Single
 * reports cover kills, boss skills, star changes and shields, while the snapshot in SyncUnits
 * brings the whole board into line, reusing the peer's summon executor for slots that are still
 * empty.
 */
#include <algorithm>

#include "battle/ui/BattleCardMiniSlotControl.h"
#include "board/NetPlayGameControl.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "board/enemies/EnemyBase.h"
#include "core/DataMgr.h"
#include "core/EffectMgr.h"
#include "core/effects/FxPool.h"
#include "core/util/Saturate.h"
#include "match/CmdHandler.h"
#include "skills/SkillBase.h"
#include "skills/objects/SkillObjects.h"

namespace Vask {
namespace {

constexpr int kMeteorSkill = 31;
constexpr int kRoarSkill = 41;

// A list position is not a slot number: with units listed on slots 3, 9 and 12, position 1 means
// the one on slot 9.
bool IsListed(const Board& board, int listPosition) { return listPosition >= 0 && listPosition < board.UnitCount(); }

}  // namespace

void NetPlayGameControl::SyncDestroyEnemy(int frameIndex, int enemyIndex, int unitClass) {
  // A boss is numbered by this device, so its number can equal one of the peer's; the peer never reports it.
  const auto mirrored = std::find_if(enemyList_.begin(), enemyList_.end(), [enemyIndex](const EnemyBase* enemy) {
    return enemy->enemyIndex == enemyIndex && enemy->enemyType_ != EnemyType::Boss;
  });
  if (mirrored != enemyList_.end()) {
    // The reference is taken before the erase, which invalidates the iterator.
    EnemyBase& enemy = **mirrored;
    enemyList_.erase(mirrored);
    enemy.CreateDebuffObject();
    enemy.DestroyEnemy(false);
  }

  // The new enemy is queued even when no mirrored one was found. Its due frame counts from the
  // local queue's frame, and the sum stops at the limit instead of overflowing.
  CmdHandler& queue = *CmdHandler::Instance();
  queue.AddCmd({.cmdType_ = CmdType::CreateEnemyForPlayer,
                .frameIndex_ = SaturatingAdd(queue.frameIndex_, GameConstants::Network_Enemy_Laytancy_Frame),
                .unitActivateFrameIndex_ = frameIndex,
                .unitClass_ = unitClass});
}

void NetPlayGameControl::SyncBossSkillSilent(int buildSlot) {
  Turret* unit = GetTurret(buildSlot);
  // DisableShield acts as well as answers: when it reports true, the shield is used up in place of
  // the silence.
  if (unit != nullptr && !unit->DisableShield()) unit->SetSilent(true);
}

void NetPlayGameControl::SyncBossSkillMeteor(int listPosition) {
  const SkillInfo* meteor = DataMgr::Instance().GetSkillInfo(kMeteorSkill);
  if (meteor != nullptr && IsListed(*this, listPosition)) LaunchMeteor(*meteor, true, listPosition);
}

void NetPlayGameControl::SyncBossSkillAuthority(int listPosition, int deckIndex) {
  if (!IsListed(*this, listPosition) || !IsDeckIndex(deckIndex)) return;
  Turret& unit = *buildedUnitTurrets[listPosition];
  if (unit.DisableShield()) return;
  // General and deck index change as a pair, since SyncUnit later tells cards apart by the index
  // alone. The stars stay as they are.
  unit.unitData_.generalInfo = myGeneralDeck[deckIndex].generalInfo;
  unit.unitData_.deckIndex_ = deckIndex;
  unit.Rebind();
  Refresh();
}

void NetPlayGameControl::SyncBossSkillRoar(int buildSlot) {
  const SkillInfo* roar = DataMgr::Instance().GetSkillInfo(kRoarSkill);
  Turret* unit = GetTurret(buildSlot);
  if (roar != nullptr && unit != nullptr) {
    Node* effect = PlayGameControl::Instance()->fxPool->GetEffect(roar->castEffectId);
    if (effect != nullptr) effect->SetWorldPosition(unit->WorldPosition());
    if (!unit->DisableShield()) unit->LoseStar();
  }
  Refresh();
}

void NetPlayGameControl::SyncSkillChangeStarGrade(int skillId, int skillObjectId, int listPosition, Vec2 startPos) {
  if (IsListed(Other(), listPosition)) ReplayStarChanger(skillId, skillObjectId, listPosition, startPos);
}

void NetPlayGameControl::SyncSkillShield(int startBuildSlot, int targetBuildSlot) {
  Turret* caster = GetTurret(startBuildSlot);
  if (caster != nullptr && caster->Installs(ObjectActiveType::Shield)) {
    caster->attackSkill_->ExcuteSyncShieldSkill(&caster->GetNode(), targetBuildSlot);
    caster->PlayHitSound();
  } else if (startBuildSlot >= 0 && startBuildSlot < kSlots) {
    // The merge that cast it has mostly been carried out here too, and has used the caster up or changed its general.
    ReplayShieldOfDeck(SlotPosition(startBuildSlot), targetBuildSlot);
  }
}

void NetPlayGameControl::SyncDeckLevels(std::span<const int> levels) {
  // The shorter list sets the limit: with 3 levels, cards 0 to 2 change and the others keep
  // theirs.
  for (size_t i = 0; i < std::min(levels.size(), myGeneralDeck.size()); ++i) {
    myGeneralDeck[i].unitInGameLevel = levels[i];
    CardDeskSlots()[i]->UpdatedCardDeck(myGeneralDeck[i]);
  }
}

void NetPlayGameControl::SyncUnits(const BoardSnapshot& units) {
  for (size_t i = 0; i < units.slots.size(); ++i) SyncUnit(units.slots[i], units.deckIndices[i], units.starLevels[i]);
  // Going backwards keeps the positions still to be visited valid when RemoveUnit shortens the
  // list. With units on slots 2, 5 and 7 and a snapshot of 2, 5 and 8, the first loop adds 8 and
  // this one removes 7.
  for (int position = UnitCount() - 1; position >= 0; --position) {
    Turret& unit = *buildedUnitTurrets[position];
    if (std::count(units.slots.begin(), units.slots.end(), unit.buildSlotIndex) == 0) RemoveUnit(unit);
  }
  Refresh();
}

void NetPlayGameControl::SyncUnit(int buildSlot, int deckIndex, int starLevel) {
  Turret* unit = GetTurret(buildSlot);
  if (unit == nullptr) {
    return CmdCreateUnitTurretForPvp(CmdHandler::Instance()->frameIndex_, buildSlot, deckIndex, starLevel);
  }
  GeneralData& record = unit->unitData_;
  if (record.deckIndex_ == deckIndex && record.unitStarLevel == starLevel) return;
  // Another card replaces the whole record. With the same card only the stars are overwritten, so
  // the rest of the unit's data survives.
  if (record.deckIndex_ != deckIndex) record = MakeUnitData(deckIndex, starLevel);
  record.unitStarLevel = starLevel;
  unit->Rebind();
}

}  // namespace Vask
