/*
 * Turns table rows into objects in flight. Each entry point fills an ObjectOrder, with FindObject
 * making sure that the row is of the expected kind, and hands it to the object's CreateObject.
 * Missiles go through Launch, which adds the component to a bare look, while shields and traps
 * come from templates that carry their own. The Replay functions rebuild what the peer reported,
 * always as the second board's.
 */
#include "skills/objects/SkillObjects.h"

#include "board/Turret.h"
#include "core/DataMgr.h"
#include "skills/Battlefield.h"
#include "skills/SkillEffects.h"
#include "skills/objects/ObjectShieldType.h"
#include "skills/objects/RoadObjects.h"
#include "skills/objects/UnitMissiles.h"

namespace Vask {
namespace {

/// The object row of that id, if it is of that kind.
const SkillObjectInfo* FindObject(int id, ObjectActiveType kind) {
  const SkillObjectInfo* object = DataMgr::Instance().GetSkillObjectInfo(id);
  return object != nullptr && object->activeType == kind ? object : nullptr;
}

/// A missile's template is its look alone.
template <class Missile>
void Launch(const ObjectOrder& order, const Board& at) {
  if (order.skillInfo == nullptr || order.skillObjectInfo == nullptr || at.UnitCount() == 0) return;
  InstantiateObject(order).Add<Missile>().CreateObject(order);
}

}  // namespace

// The skill row is tested here because its objectId is read while the order is being built, before
// Launch can check anything.
void LaunchStarChanger(Turret& owner, bool bNetworkPlayer, Vec2 startPos) {
  if (owner.skillInfo_ == nullptr) return;
  Launch<ObjectChangeStarGradeType>(
      {.turret = &owner,
       .unitData = &owner.unitData_,
       .skillInfo = owner.skillInfo_,
       .skillObjectInfo = FindObject(owner.skillInfo_->objectId, ObjectActiveType::StarLevelDown),
       .startPos = startPos,
       .bNetworkPlayer = bNetworkPlayer},
      Board::Of(!bNetworkPlayer));
}

// The order has neither turret nor unit data, as the caster stands on the peer's device. The
// unit's position travels in function2Value, which ObjectChangeStarGradeType reads in place of its
// own draw when the peer is human. The target board is the local one, since the order counts as
// the second board's.
void ReplayStarChanger(int skillId, int skillObjectId, int unitIndex, Vec2 startPos) {
  Launch<ObjectChangeStarGradeType>({.skillInfo = DataMgr::Instance().GetSkillInfo(skillId),
                                     .skillObjectInfo = FindObject(skillObjectId, ObjectActiveType::StarLevelDown),
                                     .function2Value = static_cast<float>(unitIndex),
                                     .startPos = startPos,
                                     .bNetworkPlayer = true},
                                    Board::Of(false));
}

// The report names no skill, so the deck is searched for one: the first card whose attack skill
// leads to a shield row supplies the data, and the loop ends there. Without such a card nothing
// appears.
void ReplayShieldOfDeck(Vec2 startPos, int targetBuildSlot) {
  for (const GeneralData& card : Board::Of(true).myGeneralDeck) {
    const SkillInfo* skill = DataMgr::Instance().GetSkillInfo(card.generalInfo->attackSkillID);
    const SkillObjectInfo* shield = skill != nullptr ? FindObject(skill->objectId, ObjectActiveType::Shield) : nullptr;
    if (shield == nullptr) continue;
    CreateFromTemplate<ObjectShieldType>({.unitData = &card,
                                          .skillInfo = skill,
                                          .skillObjectInfo = shield,
                                          .function2Value = static_cast<float>(targetBuildSlot),
                                          .startPos = startPos,
                                          .bNetworkPlayer = true});
    PlayEffectSound(skill->hitEffectId);
    return;
  }
}

bool HasMeteor(const SkillInfo& skillInfo) {
  return FindObject(skillInfo.objectId, ObjectActiveType::StarLevelDownByBoss) != nullptr;
}

// Unlike the star changer, the meteor strikes the board of the same side as its order, so that
// board supplies both the starting point and the units.
void LaunchMeteor(const SkillInfo& skillInfo, bool bNetworkPlayer, int unitIndex) {
  const Board& board = Board::Of(bNetworkPlayer);
  Launch<ObjectStarGradeDownByBossType>(
      {.skillInfo = &skillInfo,
       .skillObjectInfo = FindObject(skillInfo.objectId, ObjectActiveType::StarLevelDownByBoss),
       .function2Value = static_cast<float>(unitIndex),
       .startPos = board.bossMeteorSkillStartPoint_->WorldPosition(),
       .bNetworkPlayer = bNetworkPlayer},
      board);
}

// The mark is the object id and damage that SkillActivatorType::OnBulletHit leaves on the enemy;
// an id of 0 or less means unmarked. An immunity of 100 or more cancels the trap.
void DropDeathTrap(const EnemyBase& enemy) {
  constexpr int kImmune = 100;
  const int id = enemy.debuffActivateSkillObjectId_;
  if (id <= 0 || enemy.unitData_.antiDebuffRate_ >= kImmune) return;
  const SkillObjectInfo* object = FindObject(id, ObjectActiveType::AttackObstacle);
  const SkillInfo* skill = DataMgr::Instance().GetSkillInfo(id);  // such a trap has a skill row of its own id
  if (object == nullptr || skill == nullptr) return;

  // The trap takes its damage from unit data, so the stored damage is passed off as the attack of
  // a card made up for this order. The trap works on the road of the enemy's own side.
  const GeneralData mark{.ap_ = enemy.debuffActivateSkillDamage_};
  CreateFromTemplate<ObjectAttackObstacleType>({.unitData = &mark,
                                                .skillInfo = skill,
                                                .skillObjectInfo = object,
                                                .function1Value = object->lifeTime,
                                                .startPos = enemy.Position(),
                                                .bNetworkPlayer = enemy.bNetworkPlay_});
}

}  // namespace Vask
