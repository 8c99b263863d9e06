/*
 * Turns up to three blades round the unit and shows as many as its stars allow while an enemy is
 * near. `SetSkill` borrows the blades and hides them, `ExcuteSkill` turns them and decides in each
 * call whether they show, and `DisableSkillEffect` gives them back.
 */
#include "skills/melee/SkillMeleeRotateAttack.h"

#include "board/Turret.h"
#include "skills/SkillEffects.h"
#include "skills/melee/Melee.h"
#include "skills/melee/SkillMeleeCollider.h"

namespace Vask {
namespace {

constexpr float kHalfWidth = 0.7f;
constexpr float kDegreesPerSecond = 600;
constexpr float kFullTurn = 360;
constexpr int kStarsForTwoBlades = 3;
constexpr int kStarsForThreeBlades = 5;

}  // namespace

void SkillMeleeRotateAttack::SetSkill(const SkillInfo* skillInfo, const GeneralData* unitData, Turret* turret,
                                      bool bNetworkPlayer) {
  SkillBase::SetSkill(skillInfo, unitData, turret, bNetworkPlayer);
  // Spaced by the number of places, not of blades shown: 0, 120 and 240 degrees. Two visible
  // blades therefore stand at 0 and 120.
  const float spacing = kFullTurn / static_cast<float>(skillEffect_.size());
  for (size_t i = 0; i < skillEffect_.size(); ++i) skillEffect_[i] = TakeBlade(spacing * static_cast<float>(i));
  ShowBlades(0);
}

void SkillMeleeRotateAttack::ExcuteSkill(Node*) {
  if (!m_turret || !IsEnemyNear()) return ShowBlades(0);
  // Hidden blades turn as well, so the spacing still holds when another star brings one out.
  for (const SkillControl* blade : skillEffect_) {
    if (blade == nullptr) continue;
    Node& pivot = blade->GetNode();
    pivot.SetRotation(std::fmod(pivot.Rotation() - kDegreesPerSecond * kTickSeconds, kFullTurn));
  }
  ShowBlades(GetEffectCnt());
}

void SkillMeleeRotateAttack::DisableSkillEffect() {
  for (Ref<SkillControl>& blade : skillEffect_) {
    if (blade) blade->DestroyEffect();
    // Forgotten at once, since the pool may lend the blade to another user, whose effect must not
    // be turned or hidden from here.
    blade = nullptr;
  }
}

int SkillMeleeRotateAttack::GetEffectCnt() const {
  const int stars = m_unitData->unitStarLevel;
  // One or two stars give one blade, three or four give two, five give three.
  return stars >= kStarsForThreeBlades ? 3 : stars >= kStarsForTwoBlades ? 2 : 1;
}

SkillControl* SkillMeleeRotateAttack::TakeBlade(float angle) {
  Node* pivot = PlaceEffect(m_skillInfo->hitEffectId, {});
  SkillControl* blade = pivot != nullptr ? pivot->Get<SkillControl>() : nullptr;
  // The place in the array then stays null, which the loops over the blades allow for.
  if (blade == nullptr) return nullptr;
  pivot->SetParent(GetNode());
  pivot->SetPosition({});
  pivot->SetRotation(angle);
  blade->skillCollider_->SetCollider(*this);
  return blade;
}

bool SkillMeleeRotateAttack::IsEnemyNear() {
  return std::any_of(kBoardEdges.begin(), kBoardEdges.end(), [this](BoardEdge edge) {
    FindEnemiesAtEdge(*m_turret, edge, kHalfWidth, findEnemyList_);
    return !findEnemyList_.empty();
  });
}

void SkillMeleeRotateAttack::ShowBlades(int count) {
  for (int i = 0; const SkillControl* blade : skillEffect_) {
    if (blade != nullptr) blade->skillCollider_->SetActive(i < count);
    ++i;
  }
}

}  // namespace Vask
