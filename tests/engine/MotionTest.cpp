/*
 * Drives tweens and an animator by whole ticks, 60 to the second, and compares the node's state
 * with values worked out by hand. Tweens are started from a component but cancelled through its
 * node. The animator test is one sequence in which speed, flag, skin and reset each build on the
 * state left by the step before.
 */
#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr float kClose = 1e-3f;

using MotionTest = Testing::EngineTest;

TEST_F(MotionTest, TweenStepsFollowEachOtherAndLandExactly) {
  Node& node = Build("<Node/>");
  bool complete = false;
  node.Add<Component>().Animate().MoveTo({4, 0}, 1, Ease::OutQuad).Wait(0.5f).ScaleTo({0.1f, 3}, 0.5f).Then([&] {
    complete = true;
  });
  Tick(30);
  // Halfway through, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way to 4.
  EXPECT_NEAR(node.Position().x, 3, kClose);
  // The steps last 1 + 0.5 + 0.5 seconds, or 120 ticks, and this stops at 119.
  Tick(89);
  EXPECT_FALSE(complete);
  Tick();
  EXPECT_TRUE(complete);
  EXPECT_EQ(node.Position(), Vec2(4, 0));
  EXPECT_EQ(node.Scale(), Vec2(0.1f, 3));
}

TEST_F(MotionTest, TweensRepeatAndAreCancelled) {
  Node& node = Build("<Node/>");
  Component& owner = node.Add<Component>();
  owner.Animate().RotateTo(60, 1).Repeat(Tween::kForever);
  owner.Animate().FadeTo(0, 2).Then([] { FAIL() << "it was cancelled"; });
  Tick(75);
  node.CancelTweens();
  Tick(60);
  // 75 ticks are 1.25 seconds: a quarter into the second turn, 60 / 4 = 15, and the fade at 1 -
  // 1.25 / 2 = 0.375. The later 60 ticks change neither.
  EXPECT_NEAR(node.Rotation(), 15, 0.01f);
  EXPECT_NEAR(node.Alpha(), 0.375f, kClose);
}

TEST_F(MotionTest, AnAnimatorFollowsItsClipsFlagsAndSkins) {
  Animator& animator = *Build(R"(<Animator play="Start">
      <Clip name="Start" next="Idle"><Track node="bone" property="pos" times="0 1" values="0 0 2 4"/></Clip>
      <Clip name="Idle" loop="true"><Track node="bone" property="rotation" times="0 0.5" values="0 90"/></Clip>
      <Clip name="Leave" flag="End"><Track node="bone" property="active" times="0 0.5" values="1 0"/></Clip>
      <Skin name="Red"><Set node="bone" color="#FF0000"/></Skin>
      <Image name="bone" pos="7 7"/>
    </Animator>)")
                            .Get<Animator>();
  std::vector<std::string> completed;
  animator.completed.Subscribe(&animator, [&](const std::string& clip) { completed.push_back(clip); });
  Node& bone = Find("bone");

  Tick(30);
  EXPECT_NEAR(bone.Position().y, 2, kClose);
  animator.SetSpeed(2);
  // At double speed 50 ticks cover 1.67 seconds of clip: 0.5 to end Start, then two loops of Idle
  // at 0.5 each.
  Tick(50);
  EXPECT_THAT(completed, testing::ElementsAre("Start", "Idle", "Idle"));
  // Idle has no position track, so the last position of Start stays.
  EXPECT_EQ(bone.Position(), Vec2(2, 4));

  animator.SetFlag("End", true);
  // Covers 0.67 seconds of clip, past the key at 0.5 that hides the bone.
  Tick(20);
  EXPECT_FALSE(bone.IsActive());

  animator.SetSkin("Red");
  // An unknown skin leaves the last one in place.
  animator.SetSkin("Unknown");
  EXPECT_EQ(bone.Get<Image>()->GetColor(), Color::FromHex(0xFF0000));

  animator.SetEnabled(false);
  animator.Reset();
  // Reset restores what the layout gave, undoing both clips' changes.
  EXPECT_TRUE(bone.IsActive());
  EXPECT_EQ(bone.Position(), Vec2(7, 7));
}

}  // namespace
}  // namespace Engine
