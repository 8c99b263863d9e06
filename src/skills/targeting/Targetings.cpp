/*
 * Picks targets by searching the battlefield anew on every call, so a strategy never holds on to
 * an enemy that has gone. Most strategies pass FindLeast a filter and a key, and the smallest key
 * wins. Those with a filter fall back to a wider search when it leaves nobody, so that the unit
 * keeps firing. Only the random strategy has state of its own, its place in the seed's digits.
 */
#include "skills/targeting/Targetings.h"

#include "core/DataMgr.h"
#include "skills/Battlefield.h"

namespace Vask {
namespace {

constexpr auto kAnyEnemy = [](const EnemyBase&) { return true; };

// The id is captured by value because the filter outlives this call.
auto WithoutDebuffOf(int ownerId) {
  return [ownerId](const EnemyBase& enemy) { return !enemy.IsFindAttackDebuff(ownerId); };
}

// In co-operative battles the partner's enemies may be further along: waypoints 3 here and 4 there
// make it search at 4.
EnemyBase* MostAdvanced(bool side) {
  int furthest = FurthestWaypoint(Board::Of(side));
  if (IsCoopLayout()) furthest = std::max(furthest, FurthestWaypoint(Board::Of(!side)));
  return FindLeader(side, furthest);
}

template <class Filter>
EnemyBase* NearestToWaypoint(bool side, Filter accept) {
  EnemyBase* found = FindLeast(side, accept, DistanceToWaypoint);
  return found != nullptr ? found : MostAdvanced(side);
}

template <class Filter>
EnemyBase* Strongest(bool side, Filter accept) {
  // Negated so that the least key belongs to the most HP.
  return FindLeast(side, accept, [](const EnemyBase& enemy) { return -enemy.HP_; });
}

}  // namespace

EnemyBase* TargetingNearToTurret::UpdateTarget() {
  const Vec2 unit = WorldPosition();
  return FindLeast(bNetworkPlay_, kAnyEnemy,
                   [unit](const EnemyBase& enemy) { return glm::distance(enemy.Position(), unit); });
}

EnemyBase* TargetingNearEndPoint::UpdateTarget() { return MostAdvanced(bNetworkPlay_); }

EnemyBase* TargetingNearEndPointAndNoDebuff::UpdateTarget() {
  return NearestToWaypoint(bNetworkPlay_, WithoutDebuffOf(ownerId_));
}

EnemyBase* TargetingNearEndPointAndNoObjectDebuff::UpdateTarget() {
  return NearestToWaypoint(bNetworkPlay_,
                           [](const EnemyBase& enemy) { return enemy.debuffActivateSkillObjectId_ <= 0; });
}

EnemyBase* TargetingStrongEnemy::UpdateTarget() { return Strongest(bNetworkPlay_, kAnyEnemy); }

EnemyBase* TargetingStrongEnemyAndNoDebuff::UpdateTarget() {
  EnemyBase* found = Strongest(bNetworkPlay_, WithoutDebuffOf(ownerId_));
  return found != nullptr ? found : Strongest(bNetworkPlay_, kAnyEnemy);
}

EnemyBase* TargetingWeakEnemy::UpdateTarget() {
  return FindLeast(bNetworkPlay_, kAnyEnemy, [](const EnemyBase& enemy) { return enemy.HP_; });
}

void TargetingRandomEnemy::SetTargeting(bool bNetworkPlay, int ownerId) {
  TargetingBase::SetTargeting(bNetworkPlay, ownerId);
  // Widened before abs, since the lowest int has no positive counterpart. A minus sign would not
  // be a digit.
  randomString_ = std::to_string(std::abs(std::int64_t{DataMgr::Instance().myRandomSeed_g}));
  targetingCnt_ = 0;
}

// With five enemies a digit of 7 gives position 2. The count is taken off only once, so with three
// enemies a 9 becomes 6, is still too high and gives 0. Without own enemies it takes the last one
// in sight. Each call uses up a digit, even when there is no target.
EnemyBase* TargetingRandomEnemy::UpdateTarget() {
  int position = NextDigit();
  const auto& own = Board::Of(bNetworkPlay_).enemyList_;
  const int count = static_cast<int>(own.size());
  if (position >= count) position -= count;
  if (count > 0) return own[position < count ? position : 0];

  EnemyBase* last = nullptr;
  ForEachEnemyInSight(bNetworkPlay_, [&](EnemyBase& enemy) { last = &enemy; });
  return last;
}

// Wraps around: a seed of 407 yields 4, 0, 7, 4 and so on.
int TargetingRandomEnemy::NextDigit() {
  const int digit = randomString_[targetingCnt_] - '0';
  targetingCnt_ = (targetingCnt_ + 1) % randomString_.size();
  return digit;
}

}  // namespace Vask
