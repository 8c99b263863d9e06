#pragma once

#include "core/Prelude.h"
#include "core/records/GeneralData.h"
#include "core/tables/SkillRows.h"

namespace Vask {

class Turret;

/// What a skill object is made from. What the two values mean depends on its kind.
struct ObjectOrder {
  Turret* turret = nullptr;  ///< the owner, if a unit
  const GeneralData* unitData = nullptr;
  const SkillInfo* skillInfo = nullptr;
  const SkillObjectInfo* skillObjectInfo = nullptr;
  float function1Value = 0;
  float function2Value = 0;
  Vec2 startPos{};
  bool bNetworkPlayer = false;
  Node* target = nullptr;
};

/// What a skill leaves in the battle: a debuff on an enemy, a thing on the road, or one that flies to a unit.
class ObjectBase : public Component {
 public:
  /// Sets the object up and starts it.
  virtual void CreateObject(const ObjectOrder& order);
  /// One step of a debuff, run by the enemy that carries it. It may take itself off the enemy's list.
  virtual void UpdateObject() {}
  /// Ends the object and removes its node, or from an enemy what it showed.
  virtual void DestroyObject();

  int m_ownerId = 0;  ///< the owner's general
  bool m_bActivated = false;

 protected:
  /// Counts one step of its life and tells whether that was the last. A life of no length never ends.
  bool Age();
  /// Moves its node to the place in the row's installing time, and then calls `ActivateObject`.
  void FlyTo(Vec2 place);
  virtual void ActivateObject() { m_bActivated = true; }

  Ref<Turret> m_turret;
  GeneralData m_unitData;  ///< a copy, as the object may outlive its owner
  const SkillInfo* m_skillInfo = nullptr;
  const SkillObjectInfo* m_skillObjectInfo = nullptr;
  float m_lifeTime = 0;
  float m_timer = 0;
  bool m_bNetworkPlayer = false;  ///< it belongs to the second board
};

/// A new node from the template of the order's object row; a bare one when there is no such template.
Node& InstantiateObject(const ObjectOrder& order);

/// Makes and starts an object that is a node of its own. A template without that kind's component makes nothing.
template <class Kind>
void CreateFromTemplate(const ObjectOrder& order) {
  Node& node = InstantiateObject(order);
  Kind* object = node.Get<Kind>();
  object != nullptr ? object->CreateObject(order) : node.Destroy();
}

}  // namespace Vask
