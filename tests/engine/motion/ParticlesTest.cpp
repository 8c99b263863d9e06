/*
 * Checks how many particles an emitter has alive over time, and where they fly in local and in
 * world space, on the canvas and off it.
 */
#include "engine/base/Random.h"
#include "engine/draw/DrawTest.h"
#include "engine/motion/Particles.h"

namespace Testing {
namespace {

using namespace Engine;
using ParticlesTest = DrawTest;

TEST_F(ParticlesTest, EmitsForItsDurationAndLeavesTheGamesDrawsAlone) {
  // A copy taken before the emitter exists. If particles drew from the game's generator, the two
  // would no longer give the same number at the end.
  Random untouched = Random::Game();
  Node& node = Build(R"(<Particles burst="5" rate="20" delay="0.5" duration="1" life="2" speed="10 90"/>)");
  Particles& particles = *node.Get<Particles>();
  TickSeconds(0.4f);
  EXPECT_EQ(particles.Count(), 0u);
  TickSeconds(1.5f);
  // At 1.9 seconds emission is over and the oldest, born at 0.5, live until 2.5: 5 + 20 * 1 = 25.
  // The last die by 3.5, before the next check at 3.9.
  EXPECT_EQ(particles.Count(), 25u);
  TickSeconds(2);
  EXPECT_FALSE(particles.IsPlaying());
  EXPECT_EQ(Random::Game().Range(0, 1 << 30), untouched.Range(0, 1 << 30));

  node.SetActive(false);
  node.SetActive(true);
  EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(ParticlesTest, FliesInPixelsAndStaysBehindInWorldSpace) {
  for (const bool onCanvas : {false, true}) {
    for (const std::string space : {"local", "world"}) {
      SCOPED_TRACE(space + (onCanvas ? " on the canvas" : " off it"));
      const std::string layout = R"(<Particles picture="Test/Halves" burst="1" life="9" speed="200" spread="0"
                                               particleSize="40" space=")" +
                                 space + R"("/>)";
      Node& node = onCanvas ? BuildOnCanvas(layout) : Build(layout);
      Tick(61);
      // Moved only after the particle has flown 200 up, so a local one shifts by 192 with its node
      // and a world one stays.
      node.SetWorldPosition({1, 0});
      Shoot();
      EXPECT_LT(glm::distance(Inked().Center(), {space == "local" ? 192 : 0, 200}), 5);
      EXPECT_LT(glm::distance(Inked().Size(), {40, 20}), 4);
      node.Destroy();
    }
  }
}

}  // namespace
}  // namespace Testing
