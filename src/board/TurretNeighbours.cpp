/*
 * Works out what units standing near each other, or sharing a formation skill, do for one another.
 * Bonuses from adjacent slots are computed afresh whenever firing asks for them, whereas the
 * formation flags and the gear count are stored and hold until `UpdateSkillEffect` or
 * `ExcuteGearSkill` runs again. After units are placed, moved or removed, those two must therefore
 * be called anew.
 */
#include <bitset>

#include "board/Board.h"
#include "board/Turret.h"
#include "board/TurretView.h"
#include "skills/SkillBase.h"

namespace Vask {
namespace {

constexpr float kGearTurnsPerLink = 0.2f;

/// Marks the unit on that slot and all that are joined to it side by side, as far as they have that skill.
void MarkChain(const Board& board, int slot, SkillType type, std::bitset<Board::kSlots>& chain) {
  const Turret* unit = board.GetTurret(slot);
  // The test for marked slots ends the recursion, as two neighbours would otherwise call each
  // other forever. Silenced units still link a chain, unlike in `ForNeighboursWith`.
  if (unit == nullptr || chain[slot] || !unit->HasSkill(type)) return;
  chain.set(slot);
  for (const int neighbour : Board::NeighbourSlots(slot)) MarkChain(board, neighbour, type, chain);
}

/// Calls `visit` for each neighbour that has that skill and is not silenced.
template <class Visitor>
void ForNeighboursWith(const Turret& unit, SkillType type, const Visitor& visit) {
  const Board& board = unit.GetBoard();
  for (const int slot : Board::NeighbourSlots(unit.buildSlotIndex)) {
    const Turret* neighbour = board.GetTurret(slot);
    if (neighbour != nullptr && !neighbour->bSilent_ && neighbour->HasSkill(type)) visit(*neighbour);
  }
}

}  // namespace

float Turret::NeighbourFactor(SkillType type) const {
  // Neighbours with factors 0.1 and 0.15 give 0.25; without any the sum is 0, which leaves the
  // callers' formulas unchanged.
  float sum = 0;
  ForNeighboursWith(*this, type, [&](const Turret& neighbour) { sum += neighbour.attackSkill_->m_skillFactor[0]; });
  return sum;
}

bool Turret::HasNeighbourWith(SkillType type) const {
  bool found = false;
  ForNeighboursWith(*this, type, [&](const Turret&) { found = true; });
  return found;
}

int Turret::CountInFormation() const {
  int count = 0;
  GetBoard().ForEachLane([&](const Board& lane) {
    // Counts over all lanes, the unit itself and silenced ones included. `skillInfo_` must not be
    // null, which the callers ensure by testing `HasSkill` first.
    for (const Turret* unit : lane.buildedUnitTurrets) count += unit->HasSkill(skillInfo_->type) ? 1 : 0;
  });
  return count;
}

void Turret::UpdateSkillEffect() {
  using enum SkillType;
  const auto gainsFrom = [this](SkillType type) { return !HasSkill(type) && HasNeighbourWith(type); };
  view_->ShowMark(TurretView::kCriticalUp, gainsFrom(BuffCriticalRateUpBySide));
  view_->ShowMark(TurretView::kDeathUp, gainsFrom(EnemyImmediateDie));
  view_->ShowMark(TurretView::kSpeedUp, HasNeighbourWith(BuffAttackSpeedUpBySide));

  // Two units with the skill are even and three are odd, so adding or losing one flips the state
  // for all of them. `NextInterval` halves the interval for a set flag.
  const bool even = HasSkill(AddAttackByCntAndFormationMatchEffect) && CountInFormation() % 2 == 0;
  const bool odd = HasSkill(AddAttackByCntAndFormationMatchEffect2) && CountInFormation() % 2 == 1;
  bActivate_AddAttackByCntAndFormationMatchEffect = even;
  bActivate_AddAttackByCntAndFormationMatchEffect2 = odd;
  view_->ShowMark(TurretView::kEvenFormation, even);
  view_->ShowMark(TurretView::kOddFormation, odd);
}

void Turret::ExcuteGearSkill() {
  if (!HasSkill(SkillType::GearType1) && !HasSkill(SkillType::GearType2)) return;
  std::bitset<Board::kSlots> chain;
  MarkChain(GetBoard(), buildSlotIndex, skillInfo_->type, chain);
  gearSkillCnt_ = static_cast<int>(chain.count());
  // The unit is part of its own chain, so a lone one gets 0 and stands still, while a chain of
  // three turns at 2 * 0.2 = 0.4 turns a second.
  view_->TurnGears(static_cast<float>(gearSkillCnt_ - 1) * kGearTurnsPerLink);
}

}  // namespace Vask
