/*
 * Plays the toast, the fade curtain and the wait indicator frame by frame, checking what shows and
 * whether a button beneath still takes taps. Times matter throughout: sixty ticks make a second,
 * and several checks fall just before or after a change. Each test interrupts or repeats an effect
 * under way, since state left from the first run would show up there.
 */
#include "core/FrameTest.h"
#include "core/net/NetworkWaitUI.h"
#include "core/ui/FadeControlUI.h"
#include "core/ui/TipMsgUI.h"

namespace Vask {
namespace {

using Overlays = Testing::FrameTest;

TEST_F(Overlays, ASecondToastStaysForItsOwnFullTime) {
  ShowToast("First");
  TickSeconds(0.5f);
  ShowToast(DataMgr::TEXT_NO_AD);
  // By now 1.45 seconds have passed since the first toast, so a timer left over from it would
  // already have folded the second.
  TickSeconds(0.95f);
  EXPECT_EQ(TextOf("TipMsgUI/msgText_"), LocalText(DataMgr::TEXT_NO_AD));
  EXPECT_EQ(TipMsgUI::Instance()->GetNode().Scale(), Vec2(1, 1));
  ExpectSoundScreen();
  Shot("Toast");

  // This makes 1.1 seconds for the second toast, which puts the third into its folding; the third
  // must still open and run its own time.
  TickSeconds(0.15f);
  ShowToast("While it folds away");
  TickSeconds(0.9f);
  EXPECT_TRUE(IsShown("TipMsgUI"));
  TickSeconds(0.4f);
  EXPECT_FALSE(TipMsgUI::Instance()->IsActive());
}

TEST_F(Overlays, AToastsWordsShowOnlyOnAPlateThatIsNearlyOpen) {
  // Words drawn on a half-folded plate are squashed into a row of dots.
  const auto expectNoDots = [this](float seconds) {
    float brightest = 0;
    for (int tick = 0; tick < seconds * 60; ++tick) {
      const Node& plate = TipMsgUI::Instance()->GetNode();
      const float words = plate.Find("msgText_")->Alpha();
      if (plate.IsActive() && words > 0) {
        EXPECT_GE(plate.Scale().y, 0.5f) << "at tick " << tick;
      }
      // Reaching full brightness at some tick proves that the words did appear, as the check above
      // passes trivially while they are hidden.
      brightest = std::max(brightest, words);
      Tick();
    }
    EXPECT_EQ(brightest, 1.0f);
  };
  ShowToast("First");
  expectNoDots(1.1f);
  ShowToast("While it folds away");
  expectNoDots(1.5f);
  EXPECT_FALSE(TipMsgUI::Instance()->IsActive());
}

TEST_F(Overlays, AFadeReplacesTheOneUnderWayAndOnlyAClearCurtainIsHidden) {
  EnterScene(R"(<Include src="Core/FadeControlUI"/>)");
  const Node& panel = *Root().Find("fadePanel");
  The<FadeControlUI>().FadeOut();
  Tick(45);
  // A fade takes 60 ticks, so 45 of them leave 1 - 45/60 = 0.25.
  EXPECT_NEAR(panel.Alpha(), 0.25f, 0.02f);

  The<FadeControlUI>().FadeIn();
  Tick(30);
  // The new fade starts from clear, not from the 0.25 left over: 30/60 gives 0.5. Were the old
  // fade still running, it would pull the alpha down or hide the panel.
  EXPECT_NEAR(panel.Alpha(), 0.5f, 0.02f);
  Shot("Fade");
  Tick(60);
  EXPECT_TRUE(panel.IsActive() && panel.Alpha() == 1);

  The<FadeControlUI>().FadeOut();
  // One tick beyond the 60 of the fade, so that the end has been handled and the panel switched
  // off.
  Tick(61);
  EXPECT_FALSE(panel.IsActive());
}

TEST_F(Overlays, ACurtainTakesTapsUntilALiftingOneIsToldToLetThemThrough) {
  EnterScene(R"(<LabelButton textId="101" tap="PopupControlUI::OnCancelButton"/><Include src="Core/FadeControlUI"/>)");
  FadeControlUI& curtain = The<FadeControlUI>();
  const auto answers = [] { return CanTap("PopupControlUI::OnCancelButton"); };

  // Told too early, while it still stands, it keeps the taps.
  curtain.FadeIn();
  Tick(61);
  curtain.LetTapsThrough();
  EXPECT_FALSE(answers());

  // A curtain that lifts of itself takes every tap until it is gone.
  curtain.FadeOut();
  Tick(30);
  // This also shows that the early call above was not kept for the next lifting.
  EXPECT_FALSE(answers());
  curtain.LetTapsThrough();
  EXPECT_TRUE(answers());

  // Coming down again, it takes them once more, at once.
  curtain.FadeIn();
  Tick();
  EXPECT_FALSE(answers());
}

TEST_F(Overlays, TheWaitIndicatorBlocksTapsAndTurnsAtOneSpeedHoweverOftenItIsShown) {
  EnterScene(R"(<LabelButton textId="101" top="200" tap="PopupControlUI::OnCancelButton"/>
                <Include src="Core/NetworkWaitUI"/><Include src="Core/FPSDisplay"/>)");
  // Shown twice without being hidden between. A quarter turn in 30 ticks is 3 degrees a tick, so
  // the tolerance of 4 allows one tick of drift, while a doubled speed or an angle carried over
  // would give about -180.
  for (int i = 0; i < 2; ++i) {
    The<NetworkWaitUI>().ShowUI(true);
    Tick(30);
    EXPECT_NEAR(Root().Find("loadingImg_")->Rotation(), -90, 4);
  }
  EXPECT_FALSE(CanTap("PopupControlUI::OnCancelButton"));
  // One frame at 60 a second lasts 16.67 ms; the pattern leaves the last digit open.
  EXPECT_THAT(TextOf("FPSDisplay/label_"), testing::MatchesRegex(R"(16\.. ms \(60 fps\))"));
  Shot("Wait");
  The<NetworkWaitUI>().ShowUI(false);
  EXPECT_TRUE(CanTap("PopupControlUI::OnCancelButton"));
}

}  // namespace
}  // namespace Vask
