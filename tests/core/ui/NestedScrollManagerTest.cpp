/*
 * Drives a pager of seven scrolling pages with taps and simulated drags, and checks which page it
 * rests on. SetUp builds the scene and taps tab 3, so each test begins with that turn under way
 * and calls Settle before it drags. Swipe feeds the input positions by hand to control the speed
 * at release, then settles too and returns the page reached.
 */
#include "core/FrameTest.h"
#include "core/ui/NestedScrollManager.h"
#include "engine/input/Input.h"

namespace Vask {
namespace {

class Pager : public Testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    EnterScene(R"(<Include src="Core/Pager">
                    <Badge slot="tab1"/>
                    <Repeat count="7">
                      <Scroll name="page$i" width="1080" grow="0"><Text text="$n" style="display" height="3000"/></Scroll>
                    </Repeat>
                  </Include>)");
    Tap("NestedScrollManager::MenuClick", 3);
  }

  /// The page that fills the screen once the pager has come to rest.
  int Settle() {
    // TargetIndex alone would name the page before the movement ends, so the page's left edge must
    // also have reached the screen's.
    Tick(60);
    const int page = The<NestedScrollManager>().TargetIndex();
    EXPECT_NEAR(Root().Find(fmt::format("page{}", page))->CanvasRect().min.x, 0, 0.01f);
    return page;
  }
  /// Drags fast by `quick` pixels, and then by three pixels more if it is to end slowly.
  int Swipe(float quick, bool endSlowly) {
    // A drag to the left starts near the right edge and the other way round, which leaves room on
    // a 1080 pixel page for 900 pixels of travel.
    const float start = quick < 0 ? 1000 : 80;
    const float end = start + quick + (endSlowly ? std::copysign(3.0f, quick) : 0);
    Input::Instance().Press({start, 900});
    for (const float x : {start + quick / 2, start + quick, end}) {
      Input::Instance().Move({x, 900});
      // Without a slow end the last two positions are equal and get no tick, so the release falls
      // in the same frame as the jump. Swipe(-500, true) goes 1000, 750, 500, 497 with a tick
      // after each, so the last frame moves just three pixels.
      if (x != start + quick || endSlowly) Tick();
    }
    Input::Instance().Release({end, 900});
    return Settle();
  }

  Testing::RecordingLobby lobby_;
};

TEST_F(Pager, ATabLeadsToItsPageAndWidens) {
  EXPECT_EQ(Settle(), 3);
  EXPECT_EQ(lobby_.tutorialTaps, 1);
  const auto tabs = Views("BtnRect");
  EXPECT_NEAR(tabs.at(3).rect.Size().x, 200, 1);
  EXPECT_NEAR(tabs.at(2).rect.Size().x, 141.2f, 1);
  ExpectSoundScreen();
  Shot("Pager");
}

TEST_F(Pager, AFlickOrHalfAPageTurnsItAndTheEndsHold) {
  Settle();
  // Half a page is 540 pixels. The slow drags cover 503 and 583, so the first falls back and the
  // second turns; the flick of 100 turns by its speed alone.
  EXPECT_EQ(Swipe(-500, true), 3);
  EXPECT_EQ(Swipe(-580, true), 4);
  EXPECT_EQ(Swipe(100, false), 3);
  for (const int end : {0, 6}) {
    Tap("NestedScrollManager::MenuClick", end);
    Settle();
    EXPECT_EQ(Swipe(end == 0 ? 900 : -900, false), end);
  }
}

TEST_F(Pager, AVerticalDragScrollsTheListAndATutorialHoldsThePage) {
  Settle();
  Drag({500, 1200}, {400, 600});
  EXPECT_EQ(Settle(), 3);
  EXPECT_GT(Root().Find("page3")->Get<ScrollView>()->Offset(), 400);

  // The same flick would otherwise turn the page by both its length and its speed.
  lobby_.tutorialShown = true;
  EXPECT_EQ(Swipe(-900, false), 3);
}

}  // namespace
}  // namespace Vask
