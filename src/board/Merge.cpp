/*
 * Carries out the drop of one unit on another. Merge turns away orders with a missing, silenced or
 * repeated unit and hands the rest to a short-lived Merging, which tries a swap or a copy first
 * and combines the two only when neither applies. Combining takes the source off its list, lets
 * skills act, raises the target by a star, usually with a new general, and destroys the source
 * last. The steps share both units by reference, so their order decides whether a skill meets the
 * old general or the new one.
 */
#include "board/Merge.h"

#include <algorithm>
#include <utility>

#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "core/DataMgr.h"
#include "core/EffectMgr.h"
#include "core/SoundControl.h"
#include "engine/base/Random.h"
#include "skills/SkillBase.h"
#include "skills/objects/SkillObjects.h"

namespace Vask {
namespace {

constexpr int kMergeSound = 20002;
constexpr int kFirstNationEffect = 20010;

bool HaveSameGeneral(const Turret& one, const Turret& other) {
  return one.unitData_.generalInfo->id == other.unitData_.generalInfo->id;
}

bool HaveSameStars(const Turret& one, const Turret& other) {
  return one.unitData_.unitStarLevel == other.unitData_.unitStarLevel;
}

bool MergesWithAnyGeneral(const Turret& source) {
  return source.HasSkill(SkillType::MixUnitOnlySameStarLevel) || source.HasSkill(SkillType::TargetStarUp);
}

/// The steps of one merge of two units that exist. It belongs to the target's board.
class Merging {
 public:
  explicit Merging(const MergeOrder& order)
      : order_(order), source_(*order.source), target_(*order.target), board_(target_.GetBoard()) {}

  bool Run() {
    // A swap or a copy ends the matter, because the short circuit then skips Combine.
    const bool changed = SwapOrCopy() || Combine();
    board_.Refresh();
    return changed;
  }

 private:
  // Two units of one general fall through to Combine even when the source has one of these skills.
  // A source with both skills swaps.
  bool SwapOrCopy() {
    if (HaveSameGeneral(source_, target_) || !HaveSameStars(source_, target_)) return false;
    if (source_.HasSkill(SkillType::ChangeUnitPostionIfSameStarLevel)) {
      Swap();
    } else if (source_.HasSkill(SkillType::ChangeSameUnitToTarget)) {
      Copy();
    } else {
      return false;
    }
    return true;
  }

  void Swap() {
    const Vec2 sourcePosition = source_.WorldPosition();
    source_.GetNode().SetWorldPosition(target_.WorldPosition());
    target_.GetNode().SetWorldPosition(sourcePosition);
    std::swap(source_.buildSlotIndex, target_.buildSlotIndex);
    // The slot numbers are exchanged by now, so ChangeLane hands each unit the slot it is moving
    // to.
    if (source_.bNetworkPlayer_ != target_.bNetworkPlayer_) {
      ChangeLane(source_);
      ChangeLane(target_);
    }
    source_.ShowHitEffect(source_.GetNode());
    source_.ShowHitEffect(target_.GetNode());
  }

  void ChangeLane(Turret& unit) const {
    // The board is looked up before SetUnitData receives the opposite lane's flag, so both list
    // changes start from the lane being left.
    Board& left = unit.GetBoard();
    std::erase(left.buildedUnitTurrets, &unit);
    unit.SetUnitData(unit.buildSlotIndex, unit.unitData_, order_.unitActivateFrameIndex, !left.IsSecond());
    left.Other().buildedUnitTurrets.emplace_back(&unit);
  }

  void Copy() {
    source_.ShowHitEffect(source_.GetNode());
    GeneralData copy = target_.unitData_;
    if (!board_.IsSecond()) copy.unitInGameLevel = board_.myGeneralDeck.at(copy.deckIndex_).unitInGameLevel;
    RecomputeUnitStats(copy);
    source_.SetUnitData(source_.buildSlotIndex, copy, order_.unitActivateFrameIndex, source_.bNetworkPlayer_);
  }

  bool Combine() {
    // Since the stars must also be equal, turning away a full source keeps the target from rising
    // past the maximum.
    if (HasAllStars(source_)) return false;
    if (source_.HasSkill(SkillType::MixUnitOnlySameStarLevel)) source_.ShowHitEffect(target_.GetNode());
    if (!HaveSameStars(source_, target_)) return false;
    if (!HaveSameGeneral(source_, target_) && !MergesWithAnyGeneral(source_)) return false;

    if (source_.HasSkill(SkillType::AddAttackAllEnemys) ||
        source_.HasSkill(SkillType::HealAllEnemysOrDamageAllEnemys)) {
      source_.attackSkill_->ExcuteSkill(nullptr);
    }
    // The source leaves its own board's list, which may be the other lane's, before CountCombo
    // walks the lists. The object has to last until Die, as the steps between still ask for its
    // skills.
    std::erase(source_.GetBoard().buildedUnitTurrets, &source_);
    if (order_.merger != Merger::Peer) UseSkillsOfThePair();
    CountCombo();
    Promote();
    if (order_.merger != Merger::Peer) UsePartingSkill();

    const int nation = target_.unitData_.generalInfo->nation;
    EffectMgr::Instance().ShowParticleEffect(kFirstNationEffect + nation, target_.GetNode());
    if (order_.merger == Merger::Player) PlaySound(kMergeSound);
    source_.Die();
    return true;
  }

  // This runs before Promote because it needs the target's old skill. At most one shield is cast,
  // and the target's takes precedence.
  void UseSkillsOfThePair() {
    if (target_.Installs(ObjectActiveType::Shield)) {
      CastShield(target_, source_);
    } else if (source_.Installs(ObjectActiveType::Shield)) {
      CastShield(source_, target_);
    }
    if (source_.HasSkill(SkillType::MixUnitOnlySameStarLevel) && target_.Installs(ObjectActiveType::StarLevelDown)) {
      LaunchStarChanger(target_, board_.IsSecond(), target_.WorldPosition());
    }
  }

  static void CastShield(Turret& caster, Turret& partner) {
    caster.attackSkill_->ExcuteSkill(&partner.GetNode());
    caster.PlayHitSound();
  }

  void CountCombo() {
    const bool counts = source_.HasSkill(SkillType::Combo) || target_.HasSkill(SkillType::Combo);
    board_.ForEachLane([counts](Board& lane) {
      if (counts) lane.comboSkillCnt_ = std::min(lane.comboSkillCnt_ + 1, GameConstants::MAX_COMBO_SKILL_CNT);
      for (Turret* unit : lane.buildedUnitTurrets) unit->SetComboCnt(lane.comboSkillCnt_, counts);
    });
  }

  void Promote() {
    GeneralData& record = target_.unitData_;
    if (source_.HasSkill(SkillType::TargetStarUp)) {
      source_.ShowHitEffect(target_.GetNode());
    } else {
      // A card is drawn only when the order names none. With TargetStarUp this branch is skipped,
      // so the target keeps its general.
      const GeneralData& card = board_.myGeneralDeck.at(order_.deckIndex ? *order_.deckIndex : Board::DrawDeckIndex());
      record.generalInfo = card.generalInfo;
      record.deckIndex_ = card.deckIndex_;
      record.cardClassLevel = card.cardClassLevel;
      record.awakenLevel = card.awakenLevel;
    }
    // The star is added before the stats are worked out, so they fit the new level: two units of 3
    // stars leave one of 4.
    ++record.unitStarLevel;
    RecomputeUnitStats(record);
    target_.DisableShield();
    // These two still meet the old skill, so the haste of a quick general passes to its successor.
    target_.UpdateSkillData();
    target_.SetStarLevelUp();
    target_.SetUnitData(target_.buildSlotIndex, record, order_.unitActivateFrameIndex, board_.IsSecond());

    if (order_.merger == Merger::Player && HasAllStars(target_)) {
      PlayGameControl::Report7StarMission();
      PlayGameControl::Instance()->Celebrate7Star();
    }
  }

  void UsePartingSkill() {
    if (source_.HasSkill(SkillType::CreateUnit)) {
      if (board_.HasFreeSlot()) AddExtraUnit();
      if (!board_.IsSecond()) PlayGameControl::Instance()->SendSyncUnit();
    } else if (source_.Installs(ObjectActiveType::StarLevelDown)) {
      const Vec2 start = order_.merger == Merger::Computer ? board_.WorldPosition() : target_.WorldPosition();
      LaunchStarChanger(source_, board_.IsSecond(), start);
    }
  }

  void AddExtraUnit() {
    const int slot = board_.FindRandomEmptySlot();
    const int deckIndex = Board::DrawDeckIndex();
    // The upper bound is left out, and the target has already risen. Two merged units of 3 stars
    // make it 4, so the extra one gets 1 to 3; two of 1 star give exactly 1.
    const int stars = Random::Game().Range(1, target_.unitData_.unitStarLevel);
    Turret& extra = board_.PlaceUnit(slot, board_.MakeUnitData(deckIndex, stars), order_.unitActivateFrameIndex);
    source_.ShowHitEffect(extra.GetNode());
  }

  const MergeOrder& order_;
  Turret& source_;
  Turret& target_;
  Board& board_;
};

}  // namespace

bool Merge(const MergeOrder& order) {
  // The computer draws both units independently and a slot may be empty, so equal or null pointers
  // are ordinary input here.
  if (order.source == nullptr || order.target == nullptr || order.source == order.target) return false;
  if (order.source->bSilent_ || order.target->bSilent_) return false;
  return Merging(order).Run();
}

// This looks at neither silence nor the star maximum, so Merge can still refuse a drop that passes
// here.
bool CanDropOn(const Turret& source, const Turret& target) {
  return HaveSameStars(source, target) && (HaveSameGeneral(source, target) || MergesWithAnyGeneral(source) ||
                                           source.HasSkill(SkillType::ChangeUnitPostionIfSameStarLevel) ||
                                           source.HasSkill(SkillType::ChangeSameUnitToTarget));
}

bool AreTwins(const Turret& one, const Turret& other) {
  return HaveSameGeneral(one, other) && HaveSameStars(one, other);
}

bool HasAllStars(const Turret& unit) { return unit.unitData_.unitStarLevel >= GameConstants::MAX_UNIT_STAR_LEVEL; }

}  // namespace Vask
