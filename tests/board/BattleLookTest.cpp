/*
 * Plays small battles tick by tick and reads the scene nodes of enemies, bullets and effects to
 * check how they step, flash, swell and fade. The fixture finds an enemy's parts by node name and
 * spawns the three kinds with equal hit points, so that one test body can serve them all. Two
 * tests also watch the game's random generator, because a look that drew on it would change the
 * course of the battle. Each test begins its own battle before it puts anything on the field.
 */
#include <fmt/format.h>

#include "board/BoardTest.h"
#include "board/Bullet.h"
#include "board/effects/NumberEffects.h"
#include "board/enemies/EnemyMotion.h"
#include "core/effects/FxPool.h"
#include "core/effects/ObjectPool.h"
#include "engine/base/Random.h"
#include "engine/draw/Image.h"

namespace Testing {
namespace {

/// What a battle looks like in motion. With SHOTS set it leaves pictures of a crowded one.
class BattleLookTest : public BoardTest {
 protected:
  // The body hangs below the enemy's own node, so its position comes back to the same rest value
  // however far the enemy has walked.
  static const Node& Body(const EnemyBase& enemy) { return *enemy.GetNode().Find("body"); }
  static float FlashOf(const EnemyBase& enemy) { return enemy.GetNode().Find("flash")->Alpha(); }

  static constexpr std::array kTypes{EnemyType::Normal, EnemyType::MiddleBoss, EnemyType::Boss};
  // A million hit points outlast the light hits of these tests, yet stay below the largest int, so
  // that a single blow of that size still kills.
  static EnemyBase& Spawn(EnemyType type, float speed) {
    constexpr std::int64_t kHp = 1'000'000;
    if (type == EnemyType::Normal) return SpawnEnemy(kMine, kHp, speed);
    if (type == EnemyType::MiddleBoss) return SpawnMiddleBoss(kMine, kHp, speed);
    return SpawnBoss(kMine, 1, kHp, speed);
  }
};

TEST_F(BattleLookTest, EveryKindStepsAsItWalksAndStandsStillWhenItStops) {
  Begin(BattleKind::Practice);
  for (const EnemyType type : kTypes) {
    EnemyBase& walker = Spawn(type, 0.55f);
    const Node& body = Body(walker);
    const Vec2 rest = body.Position();
    const Vec2 restScale = body.Scale();
    Vec2 furthest{};
    for (int tick = 0; tick < 60; ++tick) {
      Tick();
      // Taken for each axis by itself: offsets of (0.01, -0.03) and (-0.02, 0.01) give (0.02,
      // 0.03).
      furthest = glm::max(furthest, glm::abs(body.Position() - rest));
      // Turned or resized, a crowd would cost a frame far more.
      ASSERT_EQ(body.Rotation(), 0);
      ASSERT_EQ(body.Scale(), restScale);
    }
    EXPECT_GT(furthest.y, 0.02f) << "it lifts its feet";
    EXPECT_GT(furthest.x, 0.005f) << "and sways";

    walker.bMove_ = false;
    Tick(10);
    EXPECT_EQ(body.Position(), rest) << "held, it stands";
    // It walks on first, so that the return to the start is a real jump. The walk is stopped
    // before the next tick, so a body away from its rest could only come from the jump.
    walker.bMove_ = true;
    Tick(30);
    walker.GoToStartPoint();
    walker.bMove_ = false;
    Tick(10);
    EXPECT_EQ(body.Position(), rest) << "a jump back to the start is no step";
  }
}

// The flash, the fall and the fade come on top of the sizes that each kind keeps: its own, the pulse of a hit on the
// greater two, and the size that it grows to as it dies.
TEST_F(BattleLookTest, AHitFlashesAndADeathFadesOutWhereSmokeRisesAndNoneOfItDrawsOnTheGamesGenerator) {
  struct Kind {
    EnemyType type;
    // Scales of the enemy's node. Where own equals pulse, as for the normal kind, a hit causes no
    // swell.
    float own, pulse, death;
  };
  constexpr std::array kKinds{Kind{EnemyType::Normal, 0.9f, 0.9f, 1.3f}, Kind{EnemyType::MiddleBoss, 0.4f, 0.45f, 0.6f},
                              Kind{EnemyType::Boss, 0.5f, 0.55f, 0.7f}};
  Begin(BattleKind::Practice);
  // A copy of the generator's state, taken once the battle has begun. Both give the same number at
  // the end only if nothing has drawn on the game's own meanwhile.
  Random game = Random::Game();
  for (const Kind& kind : kKinds) {
    // At speed 0 there is no walk, so what moves the body off its rest is the hit.
    EnemyBase& enemy = Spawn(kind.type, 0);
    const Node& body = Body(enemy);
    const Vec2 rest = body.Position();
    const auto size = [&enemy] { return enemy.GetNode().Scale().x; };
    Tick();
    EXPECT_EQ(FlashOf(enemy), 0);
    EXPECT_FLOAT_EQ(size(), kind.own);

    // No damage is dealt, so the look of a hit can be set off again and again without bringing the
    // enemy nearer to death.
    enemy.HitDamge(0, false, nullptr);
    Tick();
    EXPECT_GT(FlashOf(enemy), 0.3f);
    EXPECT_GT(body.Position().y, rest.y) << "it jolts";
    float largest = size();
    // The size is read before each tick, so the tick just after the hit counts too. The tolerance
    // below is a tenth of the swell from 0.4 to 0.45.
    for (int tick = 0; tick < 12; ++tick, Tick()) largest = std::max(largest, size());
    EXPECT_NEAR(largest, kind.pulse, 0.005f);
    EXPECT_EQ(FlashOf(enemy), 0);
    EXPECT_EQ(body.Position(), rest);
    EXPECT_FLOAT_EQ(size(), kind.own);

    int darkTicks = 0;
    int ownSizeTicks = 0;
    for (int tick = 0; tick < 30; ++tick) {
      enemy.HitDamge(0, false, nullptr);
      // Shown along with the hits so that the numbers, too, come under the comparison of
      // generators at the end.
      DamageNumberEffect::Show(enemy.Position(), tick, tick % 2 == 0);
      Tick();
      darkTicks += FlashOf(enemy) == 0 ? 1 : 0;
      // Exact equality is meant. A swell that ran on through the hits would bring the greater two
      // back to their own size on some ticks, while the normal kind never leaves it and counts all
      // 30.
      ownSizeTicks += size() == kind.own ? 1 : 0;
    }
    EXPECT_GT(darkTicks, 5) << "a stream of hits flickers and does not light it for good";
    EXPECT_EQ(ownSizeTicks, kind.own == kind.pulse ? 30 : 0) << "each hit starts its swell anew";

    // The Ref turns false once the enemy is gone. The plain reference can't tell, so it must not
    // be used after that.
    const Ref<EnemyBase> dying = &enemy;
    enemy.HitDamge(std::numeric_limits<int>::max(), false, nullptr);
    // Read before any tick: the smoke has to stand at the enemy as soon as the killing blow
    // returns.
    const Node& smoke = FxPool::Instance()->dieEffectPool->GetNode().Child(0);
    EXPECT_TRUE(smoke.IsActive());
    EXPECT_EQ(smoke.WorldPosition(), enemy.Position());
    Tick(6);
    ASSERT_TRUE(dying);
    EXPECT_LT(enemy.GetNode().Alpha(), 0.7f) << "it fades as it swells";
    // More than 0.6 of the way to the final size: for the boss, above 0.5 + 0.6 * 0.2 = 0.62 and
    // still below 0.7.
    EXPECT_GT(size(), kind.own + 0.6f * (kind.death - kind.own));
    EXPECT_LT(size(), kind.death);
    TickSeconds(0.2f);
    EXPECT_FALSE(dying);
  }
  // Without a unit on the field nothing else draws on it, so a look that did would show here.
  EXPECT_EQ(game.Range(0, 1'000'000), Random::Game().Range(0, 1'000'000));
}

TEST_F(BattleLookTest, ABulletTrailsLightOnlyInFlight) {
  Begin(BattleKind::Practice);
  PutOnPath(StandingEnemy(), 3);
  PlaceUnit(kMine, 2, 0);
  // Fetched anew at each call, since there may be no bullet yet when the waiting starts.
  const auto bullets = [] { return Local().GetNode().GetAllInChildren<Bullet>(); };
  const auto trailShown = [](const Bullet& bullet) { return bullet.GetNode().Find("trail")->Alpha() > 0; };

  TickUntil([&] { return !bullets().empty() && bullets().front()->IsActive(); });
  const Bullet& bullet = *bullets().front();
  EXPECT_FALSE(trailShown(bullet)) << "at rest it would hide the stars";
  // A draw order above 1000 is taken as the sign that the bullet has left its unit.
  TickUntil([&] { return bullet.GetNode().EffectiveOrder() > 1000; });
  EXPECT_TRUE(trailShown(bullet));
  const auto colorOf = [&](const char* part) { return bullet.GetNode().Find(part)->Get<Image>()->GetColor(); };
  EXPECT_EQ(colorOf("trail"), colorOf("starbullet")) << "in the colour of its nation";
}

/// A crowded field, which leaves pictures of the moments that matter. The look draws only on the decoration's random
/// generator and only reads the battle, so that without it the battle goes exactly as it did.
TEST_F(BattleLookTest, ACrowdedBattleGoesTheSameWithoutItsLook) {
  // Plays one fixed battle with or without the enemies' motion and returns numbers that tell two
  // courses apart.
  const auto play = [this](bool looks) {
    Begin(BattleKind::Practice);
    // Seeded after Begin and before the first unit or enemy, so that both runs draw the same
    // numbers from here on.
    Random::Game().Seed(1);
    const auto spawned = [looks](EnemyBase& enemy) -> EnemyBase& {
      enemy.GetNode().Get<EnemyMotion>()->SetEnabled(looks);
      return enemy;
    };
    for (int slot = 0; slot < Board::kSlots; slot += 2) PlaceUnit(kMine, slot, slot % Board::kDeckSize, 1 + slot % 4);
    for (int i = 0; i < 14; ++i) {
      // Spreads the enemies five to a stretch: number 7 has 690 hit points and stands 0.4 along
      // stretch 2. Without the cast the fraction would be cut to 0.
      PutOnPath(spawned(SpawnEnemy(kMine, 60 + 90 * i, 0.55f)), 1 + i / 5, static_cast<float>(i % 5) / 5);
    }
    spawned(SpawnMiddleBoss(kMine, 30'000, 0.4f));
    const auto shot = [looks](const std::string& name) {
      if (looks) Shot(name);
    };

    TickSeconds(1.0f);
    shot("battle-walk");
    Tick(3);
    shot("battle-hits");
    // Goes through a copy, because a kill may change the list. The blow of 9999 exceeds the 1230
    // hit points of the strongest normal enemy.
    for (EnemyBase* enemy : std::vector(Local().enemyList_)) {
      if (enemy->enemyType_ == EnemyType::Normal && enemy->enemyIndex % 3 == 0) enemy->HitDamge(9999, false, nullptr);
    }
    for (int tick = 0; tick < 3; ++tick) {
      Tick(4);
      shot(fmt::format("battle-deaths-{}", tick));
    }
    // The odd slots are still free, as the loop above filled the even ones.
    const Turret& source = PlaceUnit(kMine, 13, 0, 2);
    DragUnit(source, PlaceUnit(kMine, 11, 0, 2));
    Tick(kCommandTicks - 2);
    for (int tick = 0; tick < 8; ++tick) {
      shot(fmt::format("battle-merge-{}", tick));
      Tick(5);
    }
    TickSeconds(3);

    // The draw stands for all draws before it: one more or one less in either run would shift it.
    std::vector<std::int64_t> outcome{Local().currentSP_, Random::Game().Range(0, 1'000'000)};
    for (const EnemyBase* enemy : Local().enemyList_) outcome.push_back(enemy->HP_);
    return outcome;
  };
  const std::vector<std::int64_t> looking = play(true);
  EXPECT_GT(looking.size(), 2) << "some are left";
  // Two numbers come before the hit points, and 14 normal enemies and a middle boss were spawned,
  // so 17 would mean that none fell.
  EXPECT_LT(looking.size(), 17) << "and some fell";
  EXPECT_EQ(looking, play(false));
}

}  // namespace
}  // namespace Testing
