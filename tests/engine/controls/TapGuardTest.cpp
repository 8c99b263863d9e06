/*
 * Checks that a guarded screen ignores presses begun before it appeared or in its first moments,
 * and taps that continue a run begun on the screen beneath. The two buttons share a place and
 * differ in their arg, so the word heard tells which one was tapped, and silence means that the
 * guard held the tap back. Times are counted in ticks to test the limits exactly.
 */
#include "engine/controls/Button.h"
#include "engine/controls/ControlTest.h"
#include "engine/controls/TapGuard.h"
#include "engine/input/HitMap.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

using TapGuardTest = ControlTest;

TEST_F(TapGuardTest, AScreenTakesNoTapUntilItHasBeenShownAWhile) {
  Open(R"(<Button size="200" tap="OnTap" arg="1"/>
          <Node name="screen" component="TapGuard" active="false">
            <Button name="button" size="200" tap="OnTap" arg="2"/>
          </Node>)");
  Node& screen = Find("screen");
  // Hiding and showing starts the guard's wait afresh.
  const auto showAgain = [&screen] {
    screen.SetActive(false);
    screen.SetActive(true);
  };

  PressAt(kCentre);
  screen.SetActive(true);
  // Well past the wait, so only the moment at which the press began can be what stops the tap.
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
  // Each TapAt adds a tick, so the first tap lands one tick short of the reaction time and the
  // second exactly on it.
  Tick(Time::TicksFor(TapGuard::kReactionSeconds) - 2);
  TapAt(kCentre);
  EXPECT_EQ(Heard(), "");
  TapAt(kCentre);
  EXPECT_EQ(Heard(), "tap2");
}

TEST_F(TapGuardTest, AScreenThatComesUpUnderARunOfTapsTakesNoneOfItButTheTapAfterAPause) {
  Open(R"(<Button size="200" tap="OnTap" arg="1"/>
          <Node name="screen" component="TapGuard" active="false">
            <Button size="200" tap="OnTap" arg="2"/>
          </Node>)");
  Node& screen = Find("screen");
  const int64_t pause = Time::TicksFor(Input::kTapRunPauseSeconds);
  const auto tapAfter = [this](int64_t ticks) {
    // TapAt runs the last tick of the gap itself, so taps come exactly the given number of ticks
    // apart.
    Tick(ticks - 1);
    TapAt(kCentre);
  };

  // A battle played faster runs more ticks between a person's taps; the screen comes up at the normal speed.
  for (const int speed : {1, 4}) {
    SCOPED_TRACE(speed);
    Time::SetScale(static_cast<float>(speed));
    for (const int64_t gap : {3, 6, 4}) tapAfter(gap * speed);
    EXPECT_EQ(Heard(), "tap1 tap1 tap1");
    // Two thirds of a pause at this speed, too short to end the run before the screen comes up.
    Tick(pause * speed * 2 / 3);

    Time::SetScale(1);
    screen.SetActive(true);
    // Uneven, as a person taps, with one gap that all but makes a pause.
    for (int round = 0; round < 10; ++round) {
      for (const int64_t gap : {3, 6, 5, 4}) tapAfter(gap);
    }
    // One tick short of a pause still continues the run, and so does the quick tap after it.
    tapAfter(pause - 1);
    tapAfter(3);
    EXPECT_EQ(Heard(), "") << "three seconds of taps, long after the half second";

    tapAfter(pause);
    EXPECT_EQ(Heard(), "tap2");
    // Uncovers the lower button again for the next speed, and the pause keeps this run out of it.
    screen.SetActive(false);
    Tick(pause);
  }
}

}  // namespace
}  // namespace Engine
