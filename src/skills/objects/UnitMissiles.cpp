/*
 * Flies a missile to a slot and applies its effect on landing. CreateObject picks the unit, AimAt
 * remembers its board and slot, and ActivateObject looks the slot up again, because the unit may
 * have been merged, moved or replaced during the flight.
 */
#include "skills/objects/UnitMissiles.h"

#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "core/util/Saturate.h"
#include "match/PvpNetworkManager.h"
#include "skills/Battlefield.h"
#include "skills/SkillEffects.h"

namespace Vask {

void UnitMissile::AimAt(const Turret& unit) {
  targetBoard_ = &unit.GetBoard();
  targetTurretSlot_ = unit.buildSlotIndex;
  FlyTo(unit.WorldPosition());
}

// An empty slot costs nothing but the missile. The board is refreshed after Land, so that it shows
// the changed star or the removed unit.
void UnitMissile::ActivateObject() {
  if (Turret* unit = targetBoard_->GetTurret(targetTurretSlot_)) {
    Land(*unit);
    targetBoard_->Refresh();
  }
  DestroyObject();
}

// With a human peer, the device that owns the missile decides: it draws, say, position 3 and sends
// it, and the other device uses that 3 instead of its own draw. Nothing is sent if no unit stands
// there.
void ObjectChangeStarGradeType::CreateObject(const ObjectOrder& order) {
  ObjectBase::CreateObject(order);
  const Board& board = Board::Of(!m_bNetworkPlayer);
  // The peer's object draws too, so that both devices use up the same numbers.
  int index = Draw(m_bNetworkPlayer, board.UnitCount());
  if (m_bNetworkPlayer && HasHumanPeer()) index = SaturatingCast<int>(order.function2Value);
  const Turret* unit = UnitAt(board, index);
  if (unit == nullptr) return DestroyObject();

  ShowEffect(IsCoopLayout() ? m_skillInfo->castEffectId : m_skillInfo->hitEffectId, unit->GetNode());
  if (!m_bNetworkPlayer && HasHumanPeer()) {
    PvpNetworkManager::Instance().SendSyncSkillChangeStarGrade(m_skillInfo->id_, m_skillObjectInfo->id_, index,
                                                               order.startPos);
  }
  AimAt(*unit);
}

void ObjectChangeStarGradeType::Land(Turret& unit) {
  if (IsCoopLayout()) {
    GiveStar(unit);
  } else if (!unit.DisableShield()) {
    unit.LoseStar();
  }
}

void ObjectChangeStarGradeType::GiveStar(Turret& unit) const {
  int& stars = unit.unitData_.unitStarLevel;
  if (stars >= GameConstants::MAX_UNIT_STAR_LEVEL) return;
  ++stars;
  unit.Rebind();
  // Reported only on the step that reaches the top, since a unit already there returned above.
  if (stars == GameConstants::MAX_UNIT_STAR_LEVEL && !m_bNetworkPlayer) PlayGameControl::Report7StarMission();
}

void ObjectStarGradeDownByBossType::CreateObject(const ObjectOrder& order) {
  ObjectBase::CreateObject(order);
  const Turret* unit = UnitAt(Board::Of(m_bNetworkPlayer), SaturatingCast<int>(order.function2Value));
  if (unit == nullptr) return DestroyObject();
  PlaceEffect(m_skillInfo->hitEffectId, unit->WorldPosition());
  // Turns the meteor to face along its flight, from the starting point to the unit.
  GetNode().SetRotation(AngleOf(unit->WorldPosition() - order.startPos));
  AimAt(*unit);
}

void ObjectStarGradeDownByBossType::Land(Turret& unit) {
  if (!unit.DisableShield()) unit.GetBoard().RemoveUnit(unit);
}

}  // namespace Vask
