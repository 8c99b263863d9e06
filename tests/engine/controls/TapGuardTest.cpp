#include "engine/controls/Button.h"
#include "engine/controls/ControlTest.h"
#include "engine/controls/TapGuard.h"
#include "engine/input/HitMap.h"

namespace Engine {
namespace {

using TapGuardTest = ControlTest;

TEST_F(TapGuardTest, AScreenTakesNoTapUntilItHasBeenShownAWhile) {
  Open(R"(<Button size="200" tap="OnTap" arg="1"/>
          <Node name="screen" component="TapGuard" active="false">
            <Button name="button" size="200" tap="OnTap" arg="2"/>
          </Node>)");
  Node& screen = Find("screen");
  const auto showAgain = [&screen] {
    screen.SetActive(false);
    screen.SetActive(true);
  };

  PressAt(kCentre);
  screen.SetActive(true);
  TickSeconds(1);
  ReleaseAt(kCentre);
  EXPECT_EQ(Heard(), "") << "a press that began before the screen came";

  showAgain();
  EXPECT_FALSE(Find<Button>("button").IsReachable(HitMap()));
  PressAt(kCentre);
  TickSeconds(1);
  ReleaseAt(kCentre);
  EXPECT_EQ(Heard(), "") << "a press that began in its first moments";

  showAgain();
  Tick(Time::TicksFor(TapGuard::kReactionSeconds) - 2);
  TapAt(kCentre);
  EXPECT_EQ(Heard(), "");
  TapAt(kCentre);
  EXPECT_EQ(Heard(), "tap2");
}

}  // namespace
}  // namespace Engine
