/*
 * Flies a shield to a drawn unit and ties it to that unit on arrival. `CreateObject` settles the
 * target and starts the flight, `ActivateObject` makes the link, and `OnFrame` then follows the
 * unit.
 */
#include "skills/objects/ObjectShieldType.h"

#include "board/Turret.h"
#include "match/PvpNetworkManager.h"
#include "skills/Battlefield.h"

namespace Vask {

void ObjectShieldType::CreateObject(const ObjectOrder& order) {
  ObjectBase::CreateObject(order);
  // The peer's shield draws too, so that both devices use up the same numbers.
  targetTurret_ = DrawTarget(order.target != nullptr ? order.target->Get<Turret>() : nullptr);
  if (m_bNetworkPlayer && HasHumanPeer()) {
    // The peer's slot comes in the second value and overrules the draw; if no unit stands there,
    // the drawn one remains.
    if (Turret* reported = Board::Of(true).GetTurret(static_cast<int>(order.function2Value))) targetTurret_ = reported;
  }
  if (!targetTurret_) return DestroyObject();

  FlyTo(targetTurret_->WorldPosition());
  if (!m_bNetworkPlayer && HasHumanPeer()) {
    PvpNetworkManager::Instance().SendSyncSkillShield(m_turret->buildSlotIndex, targetTurret_->buildSlotIndex);
  }
}

// Units can change places.
void ObjectShieldType::OnFrame() {
  if (m_bActivated && targetTurret_) GetNode().SetWorldPosition(targetTurret_->WorldPosition());
}

Turret* ObjectShieldType::DrawTarget(const Turret* exceptionTurret) const {
  // Outside the co-operative layout no number is drawn here. A 1 flips the board below: the first
  // board's shield then goes to the second, and the other way round.
  const bool toPartner = IsCoopLayout() && Draw(m_bNetworkPlayer, 2) == 1;
  const auto sharesSlot = [](const Turret& unit, const Turret* other) {
    return other != nullptr && other->buildSlotIndex == unit.buildSlotIndex;
  };
  std::vector<Turret*> candidates;
  for (Turret* unit : Board::Of(m_bNetworkPlayer != toPartner).buildedUnitTurrets) {
    // Slots are compared within one board only; on the partner's board the same slot number is a
    // different unit.
    if (toPartner || !(sharesSlot(*unit, m_turret) || sharesSlot(*unit, exceptionTurret))) candidates.push_back(unit);
  }
  return candidates.empty() ? nullptr : candidates[Draw(m_bNetworkPlayer, static_cast<int>(candidates.size()))];
}

void ObjectShieldType::ActivateObject() {
  // Checked on arrival, because the unit may have gone or gained another shield during the flight.
  if (!targetTurret_ || targetTurret_->shieldObject_) return DestroyObject();
  ObjectBase::ActivateObject();
  targetTurret_->shieldObject_ = this;
}

}  // namespace Vask
