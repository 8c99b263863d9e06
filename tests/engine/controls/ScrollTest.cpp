/*
 * Checks by offset how scroll views drag, glide, spring back and share a gesture when nested, and
 * by reported indices which cells a recycling list fills. Offsets are canvas pixels from the start
 * of the content and grow as the pointer drags upwards.
 */
#include "engine/controls/ControlTest.h"
#include "engine/controls/RecyclingList.h"

namespace Engine {
namespace {

using ScrollTest = ControlTest;

// Rows of 200 make 2000 in a view of 600, so the furthest resting offset is 1400.
constexpr auto kTenRows = R"(
  <Scroll name="view" size="600" gap="0">
    <Repeat count="10"><Button height="200" down="OnDown" up="OnUp" tap="OnTap" arg="$i"/></Repeat>
  </Scroll>)";

TEST_F(ScrollTest, ADragScrollsInPlaceOfTapping) {
  Open(kTenRows);
  PressAt(kCentre);
  MoveTo(kCentre - Vec2{0, 400});
  // Holding still before the release leaves no speed to glide with, so the offset stays at the 400
  // dragged.
  Tick(30);
  ReleaseAt(kCentre - Vec2{0, 400});
  Tick(30);
  EXPECT_EQ(Heard(), "down up");
  EXPECT_FLOAT_EQ(Find<ScrollView>("view").Offset(), 400);

  // The centre is now 400 + 300 = 700 into the content, inside row 3, which spans 600 to 800.
  TapAt(kCentre);
  EXPECT_EQ(Heard(), "down up tap3");
}

TEST_F(ScrollTest, AFlickGlidesUntilItIsCaught) {
  Open(kTenRows);
  const auto& view = Find<ScrollView>("view");
  DragBy(kCentre, {0, -120});
  Tick(10);
  PressAt(kCentre);
  const float caught = view.Offset();
  // The finger covered only 120, so the glide must have added at least as much again.
  EXPECT_GT(caught, 240);
  Tick(10);
  EXPECT_EQ(view.Offset(), caught);
}

TEST_F(ScrollTest, TheEndsGiveWayToADragOnly) {
  Open(kTenRows);
  auto& view = Find<ScrollView>("view");
  DragBy(kCentre, {0, 400});
  // Past the start the content follows with resistance, so a drag of 400 moves it less than 200,
  // and it then springs back to 0.
  EXPECT_LT(view.Offset(), -50);
  EXPECT_GT(view.Offset(), -200);
  Tick(60);
  EXPECT_EQ(view.Offset(), 0);

  Input::Instance().Wheel(kCentre, -100);
  Tick();
  EXPECT_EQ(view.Offset(), 1400);

  // One row less leaves 1800, and the offset must come back to the new end, 1800 - 600 = 1200.
  view.Content().Child(0).SetActive(false);
  Tick();
  EXPECT_EQ(view.Offset(), 1200);
}

TEST_F(ScrollTest, AListLeavesSidewaysDragsToThePager) {
  Open(std::string(R"(<ScrollView name="pager" size="600" direction="horizontal" inertia="false"><Row>)") + kTenRows +
       R"(<Node width="600"/></Row></ScrollView>
          <Node name="target" component="Probe" gestures="8"/>)");
  const auto& pager = Find<ScrollView>("pager");
  const auto& list = Find<ScrollView>("view");
  DragBy(kCentre, {-150, -40});
  // The pager holds two pages of 600 and so travels 600, of which 150 is a quarter.
  EXPECT_FLOAT_EQ(pager.Normalized(), 0.25f);
  EXPECT_EQ(list.Offset(), 0);

  DragBy(kCentre, {-40, -150});
  EXPECT_FLOAT_EQ(pager.Normalized(), 0.25f);
  EXPECT_GE(list.Offset(), 150);
  EXPECT_EQ(Heard(), "down up down up");
}

// Two columns with a gap of 20 in 620 give cells 300 wide, and rows repeat every 180 + 20 = 200,
// so two rows show at offset 0.
constexpr auto kGrid = R"(
  <List name="list" size="620 300" columns="2" cellLength="180" gap="20" active="false">
    <Template name="cell"><Node component="Probe"/></Template>
  </List>)";

TEST_F(ScrollTest, AListFillsOnlyTheCellsInViewAndReusesThem) {
  Open(kGrid);
  auto& list = Find<RecyclingList>("list");
  list.SetCount(1001);
  list.SetActive(true);
  Tick();
  EXPECT_EQ(Heard(), "0 1 2 3");

  // Brings rows 1 and 2 into view, items 2 to 5. Cells 2 and 3 keep their contents, so just 4 and
  // 5 are filled.
  list.SetOffset(200);
  Tick();
  EXPECT_EQ(Heard(), "4 5");
  const Rect rect = list.CellAt(3)->CanvasRect();
  EXPECT_LT(glm::distance(rect.min, kCentre + Vec2{10, -150}) + glm::distance(rect.Size(), Vec2{300, 180}), 0.1f);

  list.ScrollTo(1000);
  // Item 1000 is alone in the last row, so the two rows in view hold three items, filled without
  // waiting for a tick.
  EXPECT_EQ(Heard(), "998 999 1000");
  EXPECT_EQ(list.Content().ChildCount(), 4);
}

TEST_F(ScrollTest, AListThatShrinksNeverAsksForAnItemThatIsGone) {
  Open(kGrid);
  auto& list = Find<RecyclingList>("list");
  const Node& emptyLabel = *list.GetNode().Find("empty");
  list.SetActive(true);
  list.SetCount(100);
  list.ScrollTo(99);
  // Drops the words from the far end, so that the next check sees only what shrinking asks for.
  Heard();

  list.SetCount(3);
  EXPECT_EQ(Heard(), "0 1 2");
  EXPECT_FALSE(emptyLabel.IsActive());
  list.SetCount(0);
  Tick();
  EXPECT_EQ(Heard(), "");
  EXPECT_TRUE(emptyLabel.IsActive());
}

}  // namespace
}  // namespace Engine
