/*
 * Pins down which control receives a press, tap or drag and in what order its callbacks come, by
 * building small screens from markup and comparing the reported words. Pointer positions have y
 * running down, while pos in the markup has it running up, so a node at pos 0 300 is touched at
 * the centre minus 300.
 */
#include "engine/controls/Button.h"
#include "engine/controls/ControlTest.h"
#include "engine/controls/Slider.h"
#include "engine/input/HitMap.h"

namespace Engine {
namespace {

using PointerTest = ControlTest;

TEST_F(PointerTest, TheTapGoesToWhatIsDrawnOnTop) {
  const struct {
    const char* cover;
    const char* heard;
  } cases[] = {
      {R"(<Image inset="0" color="ink"/>)", "tap1"},
      {R"(<Button size="200" tap="OnTap" arg="2"/>)", "tap2"},
      {R"(<Button size="200" tap="OnTap" arg="2" order="5"/>)", "tap1"},
      {R"(<Button size="200" tap="OnTap" arg="2" interactable="false"/>)", ""},
      {R"(<Blocker inset="0"/>)", ""},
      {R"(<Blocker inset="0" active="false"/>)", "tap1"},
      {R"(<Node touchable="false"><Blocker inset="0"/></Node>)", "tap1"},
      {R"(<Node size="100" left="0" clip="true"><Blocker size="4000"/></Node>)", "tap1"},
      {R"(<Node size="200" component="Probe" gestures="8"/>)", "tap1"},
  };
  // The cover comes after the button and so lies over it, unless its order says otherwise.
  for (const auto& [cover, heard] : cases) {
    SCOPED_TRACE(cover);
    Open(std::string(R"(<Button name="button" size="200" tap="OnTap" arg="1"/>)") + cover);
    // Asked before the tap, and must agree with it: the button counts as reachable in exactly the
    // rows where it is the one tapped.
    EXPECT_EQ(Find<Button>("button").IsReachable(HitMap()), heard == std::string("tap1"));
    TapAt(kCentre);
    EXPECT_EQ(Heard(), heard);
  }
}

TEST_F(PointerTest, AButtonSinksAndIsTappedOnlyWhereItWasPressed) {
  Open(R"(<Button name="button" size="200" down="OnDown" up="OnUp" tap="OnTap"/>)");
  const Node& button = Find<Button>("button").GetNode();

  // The button reaches 100 to either side of the centre, so 99 is just inside.
  PressAt(kCentre + Vec2{99, 0});
  EXPECT_LT(button.Scale().x, 1);
  ReleaseAt(kCentre + Vec2{99, 0});
  EXPECT_EQ(Heard(), "down up tap0");

  // A press that wanders 60 is still on the button and taps; one that ends 300 away gets its up
  // but no tap, and the scale must return to full size.
  DragBy(kCentre, {60, 0});
  EXPECT_EQ(Heard(), "down up tap0");
  DragBy(kCentre, {300, 0});
  EXPECT_EQ(Heard(), "down up");
  EXPECT_EQ(button.Scale(), Vec2(1, 1));
}

TEST_F(PointerTest, ADialogThatOpensDuringAPressKeepsTheTapFromWhatItCovers) {
  Open(R"(<Button size="200" up="OnUp" tap="OnTap"/><Blocker name="dialog" inset="0" active="false"/>)");
  PressAt(kCentre);
  // Opens between press and release. The button took the press, so it still hears the up, but the
  // release now lands on the blocker and makes no tap.
  Find("dialog").SetActive(true);
  ReleaseAt(kCentre);
  EXPECT_EQ(Heard(), "up");
}

TEST_F(PointerTest, ADragEndsWithUpDropAndEnd) {
  Open(R"(<Node name="source" size="200" component="Probe" gestures="3"/>
          <Node name="target" size="200" pos="0 300" component="Probe" gestures="8"/>)");
  DragBy(kCentre, {0, -300});
  EXPECT_EQ(Heard(), "source.down source.begin source.up target.drop source.end");
  // The steps add up to the full 300, including the one that began the drag, and the sign of y is
  // flipped against the pointer's.
  EXPECT_EQ(Find<Probe>("source").travelled, Vec2(0, 300));

  TapAt(kCentre);
  EXPECT_EQ(Heard(), "source.down source.up source.tap");
}

TEST_F(PointerTest, GoingToTheBackgroundEndsATouchWithoutEffect) {
  Open(R"(<Node name="it" size="600" component="Probe" gestures="11"/>)");
  PressAt(kCentre);
  MoveTo(kCentre + Vec2{100, 0});
  // Pausing closes the touch with up and end but neither tap nor drop, although the probe takes
  // drops too. The release that follows must then find nothing left to end.
  Runtime::Instance().SetPaused(true);
  Runtime::Instance().SetPaused(false);
  ReleaseAt(kCentre);
  EXPECT_EQ(Heard(), "it.down it.begin it.up it.end");
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnControl) {
  // The four controls are destroyed on down, up, tap and change in turn. What remains of the drag
  // must not call into them, so one word is heard.
  for (const std::string control :
       {R"(<Button size="200" down="OnDestroyAll" up="OnUp" tap="OnTap"/>)",
        R"(<Button size="200" up="OnDestroyAll" tap="OnTap"/>)", R"(<CheckBox width="200" tap="OnDestroyAll"/>)",
        R"(<SliderBar width="600" change="OnDestroyAll"/>)"}) {
    SCOPED_TRACE(control);
    Open(control);
    DragBy(kCentre, {40, 0});
    EXPECT_EQ(Heard(), "destroyed");
  }
}

TEST_F(PointerTest, BackAndPressLastOneTick) {
  Input::Instance().Back();
  // Back is only queued until a tick takes it in, which here is the one inside PressAt.
  EXPECT_FALSE(Input::BackPressed());
  PressAt(kCentre);
  EXPECT_TRUE(Input::BackPressed() && Input::PointerWentDown());
  Tick();
  EXPECT_FALSE(Input::BackPressed() || Input::PointerWentDown());
}

TEST_F(PointerTest, TogglesAndSlidersReportOnlyThePlayersChanges) {
  Open(R"(<CheckBox name="box" width="300" pos="0 300" tap="OnToggle"/>
          <SliderBar name="slider" width="480" change="OnSlide"/>)");
  // Set from code and so silent, but it counts: the first tap turns the box off, not on.
  Find<Toggle>("box").SetOn(true);
  Find<Slider>("slider").SetValue(0.1f);
  TapAt(kCentre - Vec2{0, 300});
  TapAt(kCentre - Vec2{0, 300});
  EXPECT_EQ(Heard(), "off on");

  // 75% fits a handle travel of 400 within the width of 480, as 0.5 + 100 / 400 = 0.75. Later
  // positions lie past the end and are held at 100%, so the release has no change to report.
  PressAt(kCentre + Vec2{100, 0});
  MoveTo(kCentre + Vec2{400, 200});
  ReleaseAt(kCentre + Vec2{500, 200});
  EXPECT_EQ(Heard(), "75% 100%");
}

}  // namespace
}  // namespace Engine
