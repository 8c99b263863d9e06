/*
 * Stabs the enemies near the unit at each edge where it stands. `ExcuteSkill` ignores its target
 * and reuses one list, which each search clears first. An edge with at least one enemy shows a
 * single thrust, however many were stabbed.
 */
#include "skills/melee/SkillMeleeAttack.h"

#include "board/Turret.h"
#include "core/EffectMgr.h"
#include "engine/base/Random.h"
#include "skills/Battlefield.h"
#include "skills/SkillEffects.h"

namespace Vask {
namespace {

constexpr float kHalfWidth = 0.25f;
constexpr float kScatter = 0.15f;
constexpr float kSecondLaneDrop = 0.2f;

/// The effect points up at 0.
float ThrustAngle(BoardEdge edge, bool side) {
  if (edge == BoardEdge::Front) return side ? 180.0f : 0.0f;
  return edge == BoardEdge::Left ? 90.0f : 270.0f;
}

}  // namespace

void SkillMeleeAttack::ExcuteSkill(Node*) {
  if (!m_turret) return;
  for (const BoardEdge edge : kBoardEdges) {
    // The enemies are collected before the first blow, because a kill shortens the board's list.
    FindEnemiesAtEdge(*m_turret, edge, kHalfWidth, findEnemyList_);
    for (EnemyBase* enemy : findEnemyList_) DealMeleeHit(*m_turret, m_skillFactor[0], *enemy);
    if (!findEnemyList_.empty()) ShowThrust(edge);
  }
}

void SkillMeleeAttack::ShowThrust(BoardEdge edge) const {
  const int effectId = m_skillInfo->hitEffectId;
  if (EffectMgr::Instance().GetEffectInfo(effectId) == nullptr) return;

  const bool front = edge == BoardEdge::Front;
  // The scatter runs along the edge: sideways at the front, up and down at the sides.
  Vec2 place = WorldPosition();
  (front ? place.x : place.y) += Random::Game().Range(-kScatter, kScatter);
  if (front && m_bNetworkPlayer && IsCoopLayout()) place.y -= kSecondLaneDrop;
  if (Node* effect = PlaceEffect(effectId, place)) effect->SetRotation(ThrustAngle(edge, m_bNetworkPlayer));
  PlayEffectSound(effectId);
}

}  // namespace Vask
