/*
 * Answers what skills ask about the battle: its mode, random draws, splash sizes and which enemies
 * or units are where. The searches build on the ForEachEnemy templates, which decide what a side
 * can see, and add their own filter. State lives in the battle singletons and the boards, so
 * answers hold only for the moment.
 */
#include "skills/Battlefield.h"

#include "battle/BattleMainMgr.h"
#include "battle/BattleSetting.h"
#include "battle/modes/BattleGameModeBase.h"
#include "board/Turret.h"
#include "core/DataMgr.h"

namespace Vask {

bool IsCoopLayout() { return BattleMainMgr::Instance()->IsCoopLayout(); }

bool IsBossAppearing() { return BattleMainMgr::Instance()->currentGameMode_->bBossAppearState_; }

bool HasHumanPeer() { return DataMgr::Instance().bPvpMode_g && !DataMgr::Instance().bPvpBotMode_g; }

bool IsPlayersSide(bool side) { return !side || DataMgr::Instance().IsTwoLaneMode(); }

// GetRand takes the side the other way round, hence the negation.
int Draw(bool side, int count) { return BattleMainMgr::GetRand(!side, 0, count); }

float SplashRadius(SkillRangeType range) {
  const BattleSetting& setting = *BattleSetting::Instance();
  switch (range) {
    case SkillRangeType::SmallRange: return setting.smallAttackRange_;
    case SkillRangeType::MediumRange: return setting.mediumAttackRange_;
    case SkillRangeType::LargeRange: return setting.largeAttackRange_;
    case SkillRangeType::BigRange: return setting.bigAttackRange_;
  }
  // With this radius FindSplashed finds nobody, since no distance is below 0.
  return 0;
}

void FindSplashed(bool side, const EnemyBase& struck, float radius, EnemyList& found) {
  // Emptied first, so a caller can use one list again and again.
  found.clear();
  const Vec2 centre = struck.Position();
  ForEachEnemyInSight(side, [&](EnemyBase& enemy) {
    if (&enemy != &struck && glm::distance(enemy.Position(), centre) < radius) found.push_back(&enemy);
  });
}

int FurthestWaypoint(const Board& board) {
  int furthest = 0;
  ForEachEnemy(board, [&](const EnemyBase& enemy) { furthest = std::max(furthest, enemy.wayPointIndex); });
  return furthest;
}

EnemyBase* FindLeader(bool side, int waypoint) {
  const auto contends = [&](const EnemyBase& enemy) {
    // The first half lets in all of the partner's enemies in sight, whatever their waypoint; only
    // the side's own must walk to `waypoint`.
    return enemy.bNetworkPlay_ != side || enemy.wayPointIndex == waypoint;
  };
  return FindLeast(side, contends, DistanceToWaypoint);
}

Turret* UnitAt(const Board& board, int index) {
  // An index of -1 or one past the end gives null instead of reading outside the list.
  return index >= 0 && index < board.UnitCount() ? board.buildedUnitTurrets[index].Get() : nullptr;
}

void BecomeRandomGeneral(Turret& unit) {
  const int deckIndex = Draw(unit.bNetworkPlayer_, Board::kDeckSize);
  // Both fields change before Rebind, so that it finds the new general and the matching deck
  // position.
  unit.unitData_.generalInfo = unit.GetBoard().myGeneralDeck[deckIndex].generalInfo;
  unit.unitData_.deckIndex_ = deckIndex;
  unit.Rebind();
}

}  // namespace Vask
