/*
 * Hits enemies directly with skills that burn, poison, slow or stop them, then reads their loss,
 * slow value, move flag and the effects on show. SetUp starts a duel, so each test goes straight
 * to placing units and enemies. Most hits go through OnBulletHit of the unit's attackSkill_, which
 * leaves out aiming and flight, and effects that need time are read after TickSeconds. Where
 * chance decides, the draws are rigged just before the hit.
 */
#include "skills/SkillTest.h"

namespace Testing {
namespace {

using enum ObjectActiveType;

class Debuffs : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    Begin();
  }

  // The effect id must be in the row before Unit runs, because Unit files its own copy in the
  // skill table and a later change here would not reach it.
  Turret& Afflicting(SkillObjectInfo object, float factor, int effectId, UnitSpec spec = {}) {
    SkillInfo row = Installing(std::move(object), factor);
    row.hitEffectId = effectId;
    return Unit(row, spec);
  }

  static constexpr int kBurning = 10013;
  static constexpr int kPoison = 10014;
  static constexpr int kSlow = 10015;
  static constexpr int kCharm = 10016;
};

TEST_F(Debuffs, FireBurnsOncePerGeneralAndOutlivesItsOwner) {
  Turret& unit = Afflicting({.lifeTime = -1, .activeType = Attack, .activeInterval = 1}, 10.5f, kBurning, {.stars = 3});
  EnemyBase& enemy = Enemy();
  EnemyBase& critical = Enemy({.criticalRateDown = kAlwaysCritical, .criticalDamageDown = 7});
  EnemyBase& immune = Enemy({.antiDebuffRate = 100});
  // Four hits on three enemies: the repeated hit adds no second burn and the immune enemy takes
  // none, which leaves two effects. One tick costs 32 and 40, so after the third, dealt without
  // the unit, the general is credited with 3 * 72.
  for (EnemyBase* struck : {&enemy, &enemy, &critical, &immune}) unit.attackSkill_->OnBulletHit(*struck);
  EXPECT_EQ(Showing("Burning"), 2);

  TickSeconds(2.1f);
  EXPECT_EQ(Lost(enemy), 2 * 32);
  EXPECT_EQ(Lost(critical), 2 * 40);
  EXPECT_EQ(Lost(immune), 0);

  Mine().RemoveUnit(unit);
  TickSeconds(1);
  EXPECT_EQ(Lost(enemy), 3 * 32);
  EXPECT_EQ(Mine().myGeneralDeck[0].attackDamage_, 3 * 72);
}

TEST_F(Debuffs, PoisonTakesAShareRestsWithItsEnemyAndWearsOff) {
  SkillBase& skill =
      *Afflicting({.lifeTime = 2.5f, .activeType = AttackByEnemyHp, .activeInterval = 1}, 0.1f, kPoison).attackSkill_;
  EnemyBase& enemy = Enemy();
  EnemyBase& frail = Enemy({.hp = 4});
  EnemyBase& huge = Enemy({.hp = 1'000'000'000'000});
  const Ref<EnemyBase> dying = &Enemy({.hp = 1});
  EnemyBase& held = Enemy();
  // An enemy that cannot move takes no poison, and its poison does not run out either: after 4 s,
  // well past the 2.5 s of life, its effect is the one still showing.
  held.bMove_ = false;
  for (EnemyBase* struck : Mine().enemyList_) skill.OnBulletHit(*struck);

  // Each tick takes a tenth of what is left, so 10000 loses 1000 and then 900. A tenth of 4 still
  // costs 1, and a tenth of 10^12 is cut to the int maximum.
  TickSeconds(4);
  EXPECT_EQ(Lost(enemy), 1000 + 900);
  EXPECT_EQ(Lost(frail), 2);
  EXPECT_EQ(Lost(huge), 2 * std::int64_t{std::numeric_limits<int>::max()});
  EXPECT_FALSE(dying);
  EXPECT_EQ(Lost(held), 0);
  EXPECT_TRUE(enemy.attackDebuffList_.empty());
  EXPECT_EQ(Showing("Poison"), 1);
}

TEST_F(Debuffs, SlowsStackThreeTimesAndNeverWalkAnEnemyBackwards) {
  const struct {
    float factor;
    // Three stacks are the limit, so 0.25 stays at 0.75 on the fourth hit. With 0.4 the ceiling of
    // 1 comes first, as three stacks would make 1.2.
    std::vector<float> slows;
  } cases[] = {{0.25f, {0.25f, 0.5f, 0.75f, 0.75f}}, {0.4f, {0.4f, 0.8f, 1}}};
  for (const auto& each : cases) {
    SkillBase& skill = *Afflicting({.activeType = EnemySlowMove}, each.factor, kSlow).attackSkill_;
    EnemyBase& enemy = Enemy();
    for (const float slow : each.slows) {
      skill.OnBulletHit(enemy);
      EXPECT_FLOAT_EQ(enemy.slowMoveDebuffValue_, slow);
    }
    EXPECT_EQ(Showing("Slow"), 1);
    Clear();
  }
}

TEST_F(Debuffs, ABlizzardReplacesTheSlowOfAllWhoDoNotResistOrDash) {
  Unit(Installing({.activeType = AllEnemySlowMoveByCoolTime}, 1.3f, 1), {.second = true});
  Enemy({.second = true}).slowMoveDebuffValue_ = 0.2f;
  Enemy({.second = true, .antiDebuffRate = 100});
  Enemy({.second = true}).bDashState_ = true;
  const EnemyBase& opponents = Enemy();
  const auto slows = [] {
    std::vector<float> values;
    for (const EnemyBase* enemy : Theirs().enemyList_) values.push_back(enemy->slowMoveDebuffValue_);
    return values;
  };
  TickSeconds(1.3f);
  EXPECT_THAT(slows(), testing::ElementsAre(0.2f, 0, 0));
  TickSeconds(0.2f);
  EXPECT_THAT(slows(), testing::ElementsAre(1, 0, 0));
  EXPECT_EQ(opponents.slowMoveDebuffValue_, 0);
}

TEST_F(Debuffs, ACharmHoldsAnEnemyOnceAndWaitsOutABossEntrance) {
  SkillBase& skill = *Afflicting({.activeType = EnemyStopMove}, 1, kCharm).attackSkill_;
  const auto hit = [&](EnemyBase& enemy, int resistRoll, int charmRoll) {
    // The first draw is held against the resistance of 30: 29 resists and 30 gets through. The
    // second decides the charm: 4 holds the enemy and 5 does not.
    Rig({{100, resistRoll}, {100, charmRoll}});
    skill.OnBulletHit(enemy);
    return !enemy.bMove_;
  };
  EnemyBase& stubborn = Enemy({.antiDebuffRate = 30});
  EXPECT_FALSE(hit(stubborn, 29, 0));
  EXPECT_FALSE(hit(stubborn, 99, 0)) << "who resists once is left alone";

  EnemyBase& enemy = Enemy({.antiDebuffRate = 30});
  EXPECT_FALSE(hit(enemy, 30, 5));
  EXPECT_TRUE(hit(enemy, 30, 4));
  // The second spent in the entrance does not count towards the charm, so it still holds 0.9 s
  // afterwards and ends within the next 0.2 s.
  bool& entrance = Mode().bBossAppearState_;
  entrance = true;
  TickSeconds(1);
  entrance = false;
  TickSeconds(0.9f);
  EXPECT_FALSE(enemy.bMove_);
  EXPECT_EQ(Showing("Charm"), 1);
  TickSeconds(0.2f);
  EXPECT_EQ(Showing("Charm"), 0);
  EXPECT_FALSE(hit(enemy, 30, 4));
}

}  // namespace
}  // namespace Testing
