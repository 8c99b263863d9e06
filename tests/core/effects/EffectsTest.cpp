/*
 * Checks pooled effects, particle effects, flying coins and the effect preview in small scenes
 * built from text. Pool writes the layout of an ObjectPool, and GetObject then hands out its
 * instances: a free one first, a new one while there is room, and otherwise one that is still in
 * use. Effects end by their own timer, by DestroyEffect or by a Reset of the pool. The order in
 * which instances come free matters, since a full pool draws from the game's random generator.
 */
#include <set>

#include "core/EffectMgr.h"
#include "core/FrameTest.h"
#include "core/SoundControl.h"
#include "core/effects/ChangeFx.h"
#include "core/effects/CoinEffect.h"
#include "core/effects/FxPool.h"
#include "engine/base/Random.h"

namespace Vask {
namespace {

class Effects : public Testing::FrameTest {
 protected:
  // The template's effect runs for a time of 1, which the timer test relies on, and its node is
  // called after the pool, so a pool named spark gives sparkEffect.
  static std::string Pool(std::string_view name, int initialSize) {
    return fmt::format(R"(<ObjectPool name="{}" initialSize="{}"><Template name="prefab">
        <Node name="{}Effect" component="EffectControl AutoKillPooled" time="1" scale="3"/></Template></ObjectPool>)",
                       name, initialSize, name);
  }
};

TEST_F(Effects, APoolReusesTheFirstFreeInstanceAndStopsGrowing) {
  for (const int initialSize : {0, 2}) {
    EnterScene({}, Pool("pool", initialSize));
    ObjectPool& pool = The<ObjectPool>();
    pool.Initialize();
    EXPECT_EQ(pool.GetNode().ChildCount(), initialSize);
    std::set<Node*> handedOut;
    for (int i = 0; i < 30; ++i) handedOut.insert(&pool.GetObject());
    // A pool stops at four times its initial size plus one: 30 requests give 1 instance for size 0
    // and 9 for size 2.
    EXPECT_EQ(std::ssize(handedOut), 4 * initialSize + 1);

    // With size 0 this is the only instance; with size 2 it is the third of nine, all the others
    // being in use.
    Node& middle = pool.GetNode().Child(initialSize);
    middle.Get<EffectControl>()->DestroyEffect();
    EXPECT_EQ(&pool.GetObject(), &middle);
    pool.Reset();
    for (const Node* instance : handedOut) EXPECT_FALSE(instance->IsActive());
  }
}

// A full pool hands out one in use at random from the game's generator, so one that has come free must be seen at
// once, however it came free, or the battle would go otherwise.
TEST_F(Effects, AFullPoolSeesAtOnceAnInstanceThatCameFreeAwayFromIt) {
  for (const bool destroyed : {true, false}) {
    EnterScene({}, Pool("pool", 1) + R"(<Node name="holder"/>)");
    ObjectPool& pool = The<ObjectPool>();
    pool.Initialize();
    Node& holder = *Root().Find("holder");
    // The limit for size 1 is 5, so the sixth request already takes over an instance in use.
    for (int i = 0; i < 6; ++i) pool.GetObject();
    const Ref<Node> moved = &pool.GetNode().Child(2);
    moved->SetParent(holder);
    if (destroyed) {
      holder.Destroy();
    } else {
      holder.SetActive(false);
      pool.GetObject();
      moved->SetActive(false);
    }

    // This is a copy of the generator. If GetObject draws nothing, the copy and the original give
    // the same next number.
    Random game = Random::Game();
    const Node& next = pool.GetObject();
    EXPECT_EQ(game.Range(0, 1'000'000), Random::Game().Range(0, 1'000'000)) << destroyed;
    EXPECT_FALSE(next.IsDestroyed());
    if (!destroyed) {
      EXPECT_EQ(&next, moved.Get());
    }
    // One instance had left the pool's node, leaving four. Either a new one has filled the gap or
    // the moved one is back under the pool.
    EXPECT_EQ(pool.GetNode().ChildCount(), 5);
  }
}

TEST_F(Effects, AnInstanceThatIsTakenOverKeepsItsRunningTimer) {
  EnterScene({}, Pool("pool", 0));
  for (int round = 0; round < 2; ++round) {
    const Node& effect = The<ObjectPool>().GetObject();
    Tick(55);
    EXPECT_TRUE(effect.IsActive());
    // A pool of initial size 0 holds one instance, so this takes over the running effect. A
    // restarted timer would outlast the next 10 ticks, as the first 55 show. The second round
    // shows that an instance that ended by itself starts with a full timer.
    The<ObjectPool>().GetObject();
    Tick(10);
    EXPECT_FALSE(effect.IsActive());
  }
}

TEST_F(Effects, AParticleEffectStaysOrFollowsAndItsPoolSurvivesTheTarget) {
  const auto row = [](int id, const char* path, int follows) {
    return EffectInfo{id, EffectInfo::kPooledParticleType, Sounds::kTab, path, 0, follows, {}};
  };
  EffectMgr& effects = EffectMgr::Instance();
  effects.g_effectTable = Table<EffectInfo>({row(1, "Test/Fx", 0), row(2, "Test/Fx", 1), row(3, "Test/Absent", 0)});
  AddAsset("Test/Fx.xml", Pool("spark", 1));
  std::string pools;
  for (const char* kind : {"damageNumber", "bulletImpactBlue", "bulletImpactGray", "bulletImpactGreen",
                           "bulletImpactRed", "bulletImpactYellow", "die", "trapDamage", "battle", "randomBoss"}) {
    pools += Pool(kind + std::string("EffectPool"), 1);
  }
  EnterScene({}, "<FxPool>" + pools + R"(</FxPool><Node name="enemy" pos="1 2"/>)");
  Node& enemy = *Root().Find("enemy");
  // The instance's name contains that of its pool, so Red tells which pool the number 3 chose.
  EXPECT_THAT(FxPool::Instance()->GetBulletImpactEffect(3)->Name(), testing::HasSubstr("Red"));
  EXPECT_EQ(FxPool::Instance()->GetBulletImpactEffect(5), nullptr);
  // Effect 3 has a row but no asset, and effect 4 has no row. Both give null and play no sound, as
  // the count of 2 further down confirms.
  EXPECT_EQ(effects.CreateParticleEffect(3, enemy), nullptr);
  EXPECT_EQ(effects.CreateParticleEffect(4, enemy), nullptr);

  const Ref<EffectControl> staying = effects.CreateParticleEffect(1, enemy);
  const Ref<EffectControl> following = effects.CreateParticleEffect(2, enemy);
  enemy.SetPosition({-1, 0});
  EXPECT_EQ(staying->WorldPosition(), Vec2(1, 2));
  EXPECT_EQ(following->WorldPosition(), Vec2(-1, 0));
  // The node keeps scale 1 although the template states a scale of 3.
  EXPECT_EQ(following->GetNode().Scale(), Vec2(1, 1));
  EXPECT_EQ(SoundControl::Instance().GetPlaySoundCnt(Sounds::kTab), 2);

  enemy.Destroy();
  // The target is still used between Destroy and the next Tick, and its pool must go on supplying
  // effects. After the tick the follower is gone along with the target.
  EXPECT_TRUE(effects.CreateParticleEffect(2, enemy)->IsActive());
  Tick();
  EXPECT_FALSE(following);
}

TEST_F(Effects, CoinsFlyToTheirCounterAndAreGone) {
  EnterScene(R"(<Node name="counter" size="10" top="50" right="50"/><Include src="Core/CoinEffect"/>)");
  CoinEffect& coins = The<CoinEffect>();
  const Node& counter = *Root().Find("counter");
  coins.CreateEffect(coins.GetNode(), counter, 1, 6);
  Tick(60);
  EXPECT_EQ(Views("FlyingSilver").size(), 6u);
  // After 60 ticks the last of the six coins has all but arrived, and six ticks later none is
  // left.
  EXPECT_LT(glm::distance(coins.GetNode().Child(5).WorldPosition(), counter.WorldPosition()), 0.1f);
  Tick(6);
  EXPECT_EQ(coins.GetNode().ChildCount(), 0);
}

TEST_F(Effects, ThePreviewWrapsRoundAndPlacesItsEffectForAWhile) {
  AddAsset("Preview/A.xml", R"(<Node name="Flash" component="PSSizeControl" scaleNumber="2"/>)");
  AddAsset("Preview/B.xml", R"(<Node name="Glow"/>)");
  EnterScene(R"(<ChangeFx folder="Preview"><Text name="effect_name"/></ChangeFx>)");
  const std::string first = TextOf("effect_name");
  // With two effects in the folder, one step back from the first lands on the last, and one step
  // on returns to the first. The label shows the node's name, not the file's.
  The<ChangeFx>().prevEf();
  EXPECT_EQ(TextOf("effect_name"), "Glow");
  The<ChangeFx>().nextEf();
  EXPECT_EQ(TextOf("effect_name"), first);

  TapAt({540, 1900});
  ASSERT_NE(Root().Find(first), nullptr);
  EXPECT_EQ(Root().Find(first)->WorldPosition(), Vec2(0, -2.5f));
  TickSeconds(1);
  // The scale comes from scaleNumber in the first effect's layout, and the effect is gone 2.1
  // seconds after the tap.
  EXPECT_EQ(Root().Find(first)->Scale(), Vec2(2, 2));
  TickSeconds(1.1f);
  EXPECT_EQ(Root().Find(first), nullptr);
}

}  // namespace
}  // namespace Vask
