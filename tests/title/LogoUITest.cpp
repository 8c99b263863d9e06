/*
 * Follows the cover's alpha through two equal fade cycles, the second beginning on the tick that
 * ended the first one's wait.
 */
#include "engine/draw/Image.h"
#include "engine/scene/Scenes.h"
#include "support/Journey.h"

namespace Vask {
namespace {

using Logo = Testing::Journey;

float Cover() { return Engine::Scenes::Instance().Root().Find("fadeImg_")->Get<Engine::Image>()->GetColor().a; }

TEST_F(Logo, FadesEachLogoInAndOutAndThenLoadsTheTitle) {
  for (const bool second : {false, true}) {
    Tick(15);
    EXPECT_NEAR(Cover(), 0.5f, 0.1f);
    Tick(45);
    EXPECT_EQ(Cover(), 0);
    EXPECT_EQ(IsShown("firstCI_"), !second);
    EXPECT_EQ(IsShown("secondCI_"), second);
    ExpectSoundScreen();
    Shot(second ? "logo-second" : "logo-first");
    Tick(45);
    EXPECT_NEAR(Cover(), 0.5f, 0.15f);
    // With the 105 ticks before it, this makes a cycle of about 120.
    EXPECT_NEAR(TickUntil([second] { return second ? Scene() == "SceneTitle" : IsShown("secondCI_"); }), 15, 3);
  }
}

}  // namespace
}  // namespace Vask
