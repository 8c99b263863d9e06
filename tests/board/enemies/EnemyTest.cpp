/*
 * Tests how the three types of enemy walk, take damage, die, get through and cast. An enemy leaves
 * its lane by a kill or by reaching the end of the path, and both pay SP, though not to the same
 * lanes. Spawn creates it, standing still unless given a speed, and PutOnPath sets it on a chosen
 * leg where a leak or a pace is measured. Where it may be destroyed during a test it is held by an
 * Engine::Ref, which then turns false.
 */
#include <limits>

#include "battle/Waypoints.h"
#include "skills/SkillBase.h"
#include "support/BattleTest.h"

namespace Testing {
namespace {
using namespace Vask;
using namespace testing;

/// Notes when it is cast, in place of a boss skill.
class SkillProbe : public SkillBase {
 public:
  // The vector is held by reference, so it must outlive the probe's last cast. The skill row that
  // m_skillInfo points to belongs to the probe itself.
  SkillProbe(std::vector<int>& casts, int number) : casts_(casts), number_(number) { m_skillInfo = &row_; }
  void ExcuteSkill(Node*) override { casts_.push_back(number_); }

 private:
  SkillInfo row_;
  std::vector<int>& casts_;
  int number_;
};

class EnemyTest : public BattleTest {
 protected:
  static EnemyBase& Spawn(EnemyType type, PlayerState side, std::int64_t hp, float speed = 0) {
    if (type == EnemyType::Normal) return SpawnEnemy(side, hp, speed);
    if (type == EnemyType::MiddleBoss) return SpawnMiddleBoss(side, hp, speed);
    return SpawnBoss(side, 1, hp, speed);
  }

  // castleDamage in the test of kills and leaks is listed in this same order.
  static constexpr std::array kTypes{EnemyType::Normal, EnemyType::MiddleBoss, EnemyType::Boss};
};

TEST_F(EnemyTest, WalksThePathOfItsSideAndLayoutAtAnySpeed) {
  for (const BattleKind kind : {BattleKind::Practice, BattleKind::General}) {
    StartQuiet(kind);
    // Keeps the castle whole when the enemy walks off the end of its path.
    Data().cheatNoDamage_g = true;
    for (const PlayerState side : kBothSides) {
      // Steps far longer than the arrival radius must still end on each waypoint.
      const Engine::Ref<EnemyBase> enemy = &SpawnEnemy(side, 1, 23);
      const Path& path = PathOf(side);
      EXPECT_EQ(enemy->Position(), path.front());
      EXPECT_NEAR(std::abs(path[1].y - BoardOf(side).SlotPosition(0).y), 0.85f, 0.001f)
          << "the road passes the front row";
      for (int point = 1; point < 4; ++point) {
        TickUntil([&] { return enemy->wayPointIndex > point; }, 20);
        // The match is exact, so a step that would overshoot has to stop on the waypoint. At speed
        // 23 and 60 ticks a second a step is about 0.38.
        EXPECT_EQ(enemy->Position(), path[point]);
      }
      TickUntil([&] { return !enemy; }, 20);
    }
  }
}

TEST_F(EnemyTest, SlowsAndHoldsChangeItsPace) {
  StartQuiet();
  for (const EnemyType type : kTypes) {
    EnemyBase& enemy = Spawn(type, kMine, 1, 1);
    PutOnPath(enemy, 2, 0);
    const float start = enemy.Position().x;
    enemy.slowMoveDebuffValue_ = 0.25f;
    Tick(60);
    // A slow of 0.25 leaves 0.75 of speed 1, over 60 ticks or one second.
    EXPECT_NEAR(enemy.Position().x - start, 0.75f, 0.001f);
    enemy.bMove_ = false;
    Tick(10);
    EXPECT_NEAR(enemy.Position().x - start, 0.75f, 0.001f);
    enemy.GoToStartPoint();
    EXPECT_EQ(enemy.Position(), PathOf(kMine).front());
  }
}

TEST_F(EnemyTest, AKillPaysBothLanesAndALeakOnlyItsOwn) {
  Data().myInfo_g.accountLevel_ = 20;
  StartQuiet(BattleKind::History, 400);
  const std::array castleDamage{1, 2, Data().stageHistoryInfo_g->BossAp};
  for (size_t i = 0; i < kTypes.size(); ++i) {
    const int sp = Mode().GetGainSp(kTypes[i]);
    Local().currentSP_ = Second().currentSP_ = 0;
    Spawn(kTypes[i], kNet, 5).HitDamge(5, false, nullptr);
    EXPECT_EQ(Local().currentSP_, sp);
    EXPECT_EQ(Second().currentSP_, sp);

    const int castle = Battle().playerCastleHp_;
    PutOnPath(Spawn(kTypes[i], kMine, 5, 1), 4, 1);
    Tick();
    EXPECT_THAT(Local().enemyList_, IsEmpty());
    // The kill paid both lanes once and the leak paid the local one again, hence 2 * sp here
    // against sp on the other side.
    EXPECT_EQ(Local().currentSP_, 2 * sp);
    EXPECT_EQ(Second().currentSP_, sp);
    EXPECT_EQ(castle - Battle().playerCastleHp_, castleDamage[i]);
  }
  EXPECT_TRUE(Battle().bWinPlayer_) << "a boss that gets through is done too";
}

TEST_F(EnemyTest, ABossThatTakesTheCastleWinsThePlayerNothing) {
  const auto cleared = WatchMission(MissionType::GeneralStageClearCnt);
  StartQuiet(BattleKind::General);
  SpawnBoss(kNet, 1, 1).HitDamge(1, false, nullptr);
  PutOnPath(SpawnBoss(kMine, 1, 1, 1), 4, 1);
  // The other boss is dead already, so this leak removes the last one and takes the castle on the
  // same tick. The defeat must win over the clear.
  Tick();
  EXPECT_TRUE(Battle().bGameOver_);
  EXPECT_FALSE(Battle().bWinPlayer_);
  EXPECT_EQ(cleared(), 0);
}

TEST_F(EnemyTest, TheDeadNeitherLeakNorDieAgain) {
  StartQuiet();
  Turret& unit = PlaceUnit(kMine, 0, 1);
  for (const EnemyType type : kTypes) {
    const Engine::Ref<EnemyBase> enemy = &Spawn(type, kMine, 10, 5);
    // So close to the end, at speed 5, it would get through during the 0.15 seconds below if the
    // dead still walked.
    PutOnPath(*enemy, 4, 0.99f);
    enemy->HitDamge(10, false, &unit);
    // Read after the first kill, so that a second payment for the hit below would show. The heal
    // between them must not bring the enemy back either.
    const int sp = Local().currentSP_;
    enemy->Heal(5, false);
    enemy->HitDamge(10, false, &unit);
    TickSeconds(0.15f);
    EXPECT_TRUE(enemy) << "its death is still playing";
    TickSeconds(0.1f);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(Local().currentSP_, sp);
  }
  EXPECT_EQ(Battle().playerCastleHp_, 3);
  EXPECT_EQ(Local().myGeneralDeck[1].killEnemy_, 3);
}

TEST_F(EnemyTest, HpKeepsWithinItsBounds) {
  StartQuiet();
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  for (const EnemyType type : kTypes) {
    EXPECT_EQ(Spawn(type, kMine, -3).HP_, 1);
    EnemyBase& hurt = Spawn(type, kMine, 50);
    hurt.HitDamge(20, false, nullptr);
    // From 30 HP this would reach 60 without the limit.
    hurt.HitDamge(-30, false, nullptr);
    EXPECT_EQ(hurt.HP_, 50) << "a negative damage heals no further than the full HP";

    EnemyBase& giant = Spawn(type, kMine, kMost);
    // Adding 9 to the largest 64-bit value would overflow, as would the 99 below, so the sum can't
    // be formed first and limited afterwards.
    giant.HitDamge(-9, false, nullptr);
    EXPECT_EQ(giant.HP_, kMost);
    giant.HitDamge(9, false, nullptr);
    giant.Heal(99, false);
    EXPECT_EQ(giant.HP_, kMost);
    giant.HitDamge(1, true, nullptr);
    EXPECT_EQ(giant.HP_, type == EnemyType::Normal ? 0 : kMost - 1) << "only a normal enemy dies outright";
  }
}

TEST_F(EnemyTest, ABossOpensWithItsFirstSkillAndAlternatesTheNextTwo) {
  StartQuiet();
  const BossEntity row{.id = 1, .moveStopTimeForSkill = 0.2f, .coolTime = 0.5f};
  // Indexed by the number of skills the boss has. With two, the second one repeats after the
  // opening; with four, the last is not cast.
  const std::vector<int> expected[] = {{}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, {0, 1, 2, 1, 2}, {0, 1, 2, 1, 2}};
  for (int skills = 0; skills < std::ssize(expected); ++skills) {
    std::vector<int> casts;
    BossEnemyControl& boss = Mode().PlaceBoss(kMine, 1, {.generalInfo = Data().GetGeneral(1), .moveSpeed_ = 0.1f}, row);
    for (int i = 0; i < skills; ++i) boss.bossSkills_.emplace_back(&boss.GetNode().Add<SkillProbe>(casts, i));

    EXPECT_EQ(TickUntil([&] { return boss.bMoveStopForSkill_; }), 120);
    const Vec2 stand = boss.Position();
    TickSeconds(0.15f);
    EXPECT_EQ(boss.Position(), stand);
    // A stop of 0.2 seconds and a cooldown of 0.5 make a round of 0.7, so the 2.95 seconds since
    // the boss stopped hold five casts, at about 0, 0.7, 1.4, 2.1 and 2.8.
    TickSeconds(2.8f);
    EXPECT_EQ(casts, expected[skills]);
    KillAll(kMine);
  }
}

TEST_F(EnemyTest, ADashEndsAStandStillAndShakesOffSlows) {
  StartQuiet();
  BossEnemyControl& boss = SpawnBoss(kMine, 1, 100, 0.5f);
  PutOnPath(boss, 2, 0);
  const float start = boss.Position().x;
  boss.bMoveStopForSkill_ = true;
  boss.slowMoveDebuffValue_ = 0.9f;
  boss.Dash(3, 0.5f);
  Tick(60);
  // The dash covers 0.5 * 3 for half a second, which is 0.75, and the half second after it adds
  // 0.25 at the plain speed. With the slow still on, that second part would be 0.025.
  EXPECT_NEAR(boss.Position().x - start, 0.75f + 0.25f, 0.02f);
}

}  // namespace
}  // namespace Testing
