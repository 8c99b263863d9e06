/*
 * Sets up, ages and ends what skills leave in the battle. Concrete kinds call `CreateObject` first
 * and then adjust the fields it has filled; a lifetime runs down only through their calls to
 * `Age`.
 */
#include "skills/objects/ObjectBase.h"

#include "board/Board.h"
#include "board/Turret.h"
#include "core/tables/GeneralRows.h"
#include "engine/layout/Template.h"
#include "engine/motion/Tween.h"

namespace Vask {

void ObjectBase::CreateObject(const ObjectOrder& order) {
  m_turret = order.turret;
  m_unitData = order.unitData != nullptr ? *order.unitData : GeneralData{};
  m_ownerId = m_unitData.generalInfo != nullptr ? m_unitData.generalInfo->id : 0;
  m_skillInfo = order.skillInfo;
  m_skillObjectInfo = order.skillObjectInfo;
  m_bNetworkPlayer = order.bNetworkPlayer;
  // Seconds by default; a kind that reads the first value otherwise has to set its lifetime after
  // this call.
  m_lifeTime = order.function1Value;
  m_timer = 0;
  m_bActivated = false;
}

void ObjectBase::DestroyObject() {
  m_bActivated = false;
  GetNode().Destroy();
}

bool ObjectBase::Age() {
  if (m_lifeTime <= 0) return false;
  m_timer += kTickSeconds;
  return m_timer >= m_lifeTime;
}

void ObjectBase::FlyTo(Vec2 place) {
  // The object stays inactive in flight, as activation waits for the end of the move.
  Animate().MoveToWorld(place, m_skillObjectInfo->installTime, Ease::InOutQuad).Then([this] { ActivateObject(); });
}

Node& InstantiateObject(const ObjectOrder& order) {
  Node& root = *Board::Of(order.bNetworkPlayer).skillObejctRoot_;
  const Template prefab = Template::Find(order.skillObjectInfo->prefabName);
  // The bare node carries no component, so `CreateFromTemplate` destroys it again.
  Node& node = prefab ? prefab.Instantiate(root) : root.AddChild("SkillObject");
  node.SetWorldPosition(order.startPos);
  return node;
}

}  // namespace Vask
