/*
 * Builds XML layouts through the shared fixture and checks the node tree, the bound fields and the
 * geometry that come out. Cell and Shelf name their fields in Bind; the fixture registers both and
 * adds the Cell layout, so a test's markup can use them as components or include the asset. The
 * faulty layouts go through Template::Load and must throw a LayoutError, while the geometry tests
 * compare rectangles in canvas pixels or positions in world units.
 */
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Element.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Cell : public Component {
 public:
  Ref<Node> label_;
  int price = 0;

  void Bind(Binder& layout) override {
    layout.Field("label_", label_);
    layout.Property("price", price);
  }
};

class Shelf : public Component {
 public:
  Ref<Node> label_;
  // Filled from nodes that share the one name, in layout order. The count has to match the array,
  // so a shelf with a single "cells_" node is a fault.
  std::array<Ref<Cell>, 2> cells_;
  Template spare_;

  void Bind(Binder& layout) override {
    layout.Field("label_", label_);
    layout.Field("cells_", cells_);
    layout.Field("spare_", spare_);
  }
};

class LayoutTest : public Testing::EngineTest {
 protected:
  LayoutTest() {
    Register<Cell>("Cell");
    Register<Shelf>("Shelf");
    // The price appends a 0 to the cost, so cost 2 gives 20. The children of an Include land where
    // the Slot stands, and the "mark" node is built only when the include passes a true mark.
    AddAsset("Test/Cell.xml", R"(<Piece cost="1" mark=""><Node component="Cell" price="${cost}0">
                                   <Node name="label_"/><Node name="mark" if="$mark"/><Slot/></Node></Piece>)");
  }

  /// x, y, width and height in canvas pixels.
  static std::array<int, 4> RectOf(std::string_view name) {
    const Rect rect = Find(name).CanvasRect();
    // Layout works in floats, so rounding lets the tests compare whole pixels exactly.
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.min.x), round(rect.min.y), round(rect.Size().x), round(rect.Size().y)};
  }
};

TEST_F(LayoutTest, FieldsBindThroughRepeatsAndIncludesEvenWhenHidden) {
  Node& root = Build(R"(<Node component="Shelf" active="false">
      <Repeat count="2"><Include src="Test/Cell" name="cells_" cost="$n"><Node name="extra$i"/></Include></Repeat>
      <Node name="label_"/>
      <Template name="spare_"><Include src="Test/Cell" mark="true"/></Template>
    </Node>)");
  const Shelf& shelf = *root.Get<Shelf>();
  EXPECT_EQ(shelf.label_->Parent(), &root) << "the cells' labels are their own";
  // $n counts from 1 and $i from 0: the second cell has cost 2, hence price 20, and holds
  // "extra1".
  EXPECT_EQ(shelf.cells_[0]->price, 10);
  EXPECT_EQ(shelf.cells_[1]->price, 20);
  EXPECT_EQ(root.Find("extra1")->Parent(), &shelf.cells_[1]->GetNode());
  // Must come before the next check, which builds a "mark" node from the template. Until then the
  // template's content is no part of the tree.
  EXPECT_EQ(root.Find("mark"), nullptr);
  EXPECT_NE(shelf.spare_.Instantiate(root).Find("mark"), nullptr);
}

TEST_F(LayoutTest, AFaultNamesItsFileAndLine) {
  const std::vector<std::pair<std::string, std::string>> faults{
      {R"(<Node><Node></Nod>)", "mismatch"},
      {R"(<Nonsense/>)", "no component \"Nonsense\""},
      {R"(<Node component="Cell"/>)", "\"label_\""},
      {R"(<Node component="Cell"><Node name="label_"/><Node name="label_"/></Node>)", "2 nodes"},
      {R"(<Node component="Shelf"><Node name="label_"/><Node name="cells_"/></Node>)", "needs 2 nodes"},
      {R"(<Node widht="3"/>)", "\"widht\""},
      {R"(<Node width="wide"/>)", "a number"},
      {R"(<Node style="nonsense"/>)", "no style"},
      {R"(<Node name="$nonsense"/>)", "no parameter"},
      {R"(<Include src="Test/Faulty"/>)", "Test/Faulty.xml"},
      {R"(<Include src="../assets/Ui/Theme"/>)", "no layout"},
      {R"(<Animator><Clip name="A"><Track node="none" property="x" times="0" values="0"/></Clip></Animator>)",
       "\"none\""},
  };
  for (const auto& [fault, message] : faults) {
    SCOPED_TRACE(fault);
    Restart();
    Register<Cell>("Cell");
    Register<Shelf>("Shelf");
    AddAsset("Test/Faulty.xml", "<Node>\n\n" + fault + "</Node>");
    EXPECT_THAT([] { Template::Load("Test/Faulty").Instantiate(Root()); },
                ThrowsMessage<LayoutError>(AllOf(testing::ContainsRegex("Test/Faulty.xml:[13]"), HasSubstr(message))));
    EXPECT_EQ(Root().ChildCount(), 0) << "nothing half-built stays";
  }
}

TEST_F(LayoutTest, AnchorsAndContainersPlaceNodes) {
  BuildOnCanvas(R"(<Node>
      <Node name="corner" right="10" bottom="20" size="100 50"/>
      <Column name="column" left="40" right="40" top="100" padding="10 20" gap="5">
        <Row name="row" height="60" gap="10">
          <Node name="fixed" size="80 40"/><Node name="one" grow="1"/><Node name="three" grow="3"/>
        </Row>
        <Node name="optional" height="95" active="false"/>
        <Grid name="grid" columns="2" gap="20" justify="center">
          <Repeat count="3"><Node name="cell$i" height="30"/></Repeat>
        </Grid>
      </Column>
    </Node>)");
  using Rect = std::array<int, 4>;
  // The canvas is 1080 by 1920 with y downwards: x is 1080 - 10 - 100 = 970 and y is 1920 - 20 -
  // 50 = 1850.
  EXPECT_EQ(RectOf("corner"), (Rect{970, 1850, 100, 50}));
  // Height is padding 20 + row 60 + gap 5 + grid 80 + padding 20 = 185. The hidden node takes
  // neither height nor gap.
  EXPECT_EQ(RectOf("column"), (Rect{40, 100, 1000, 185}));
  EXPECT_EQ(RectOf("fixed"), (Rect{50, 130, 80, 40}));
  // The row is 980 wide inside the padding. Less 80 for the fixed node and two gaps of 10, 880 is
  // shared 1 to 3, as 220 and 660.
  EXPECT_EQ(RectOf("one"), (Rect{140, 120, 220, 60}));
  EXPECT_EQ(RectOf("three"), (Rect{370, 120, 660, 60}));
  // Each column is (980 - 20) / 2 = 480 wide, so the second starts at 50 + 480 + 20 = 550.
  EXPECT_EQ(RectOf("cell1"), (Rect{550, 185, 480, 30}));
  // Alone in the last row, the third cell is centred: 50 + (980 - 480) / 2 = 300.
  EXPECT_EQ(RectOf("cell2"), (Rect{300, 235, 480, 30}));

  Find("optional").SetActive(true);
  // Once shown, the node adds its height of 95 and one more gap of 5, which moves the grid down by
  // 100.
  EXPECT_EQ(RectOf("column"), (Rect{40, 100, 1000, 285}));
  EXPECT_EQ(RectOf("cell1"), (Rect{550, 285, 480, 30}));
}

// A node is scaled and turned about its pivot, so that the pivot stays where its position puts it.
TEST_F(LayoutTest, ANodeTurnsScalesAndMirrorsAboutItsPivot) {
  // For pivot "0 0" and scale 2, the pivot lies at (-1, 1) and the unscaled child at (2, 2). Their
  // offset (3, 1) doubles to (6, 2), which gives (5, 3). Scale applies before rotation, as the
  // last case shows.
  for (const auto& [pivot, rotation, scale, child] : {std::tuple{"0.5 0.5", "0", "2", Vec2{3, 2}},
                                                      {"0 0", "0", "2", Vec2{5, 3}},
                                                      {"0 0", "90", "1", Vec2{-2, 4}},
                                                      {"1 0.5", "0", "-1 1", Vec2{4, 2}},
                                                      {"1 0.5", "180", "-1 1", Vec2{2, 2}}}) {
    SCOPED_TRACE(testing::Message() << pivot << " " << rotation << " " << scale);
    const Node& parent = Build(std::string(R"(<Node pos="1 2" size="4 2" pivot=")") + pivot + R"(" rotation=")" +
                               rotation + R"(" scale=")" + scale + R"("><Node name="child" pos="1 0"/></Node>)");
    const Vec2 position = parent.Find("child")->WorldPosition();
    EXPECT_NEAR(position.x, child.x, 1e-5f);
    EXPECT_NEAR(position.y, child.y, 1e-5f);
  }
}

TEST_F(LayoutTest, CanvasAndWorldExchangePositions) {
  Node& world = Build(R"(<Node pos="1 0" rotation="90" scale="2"><Node name="unit" pos="1 0"/></Node>)");
  BuildOnCanvas(R"(<Node name="marker" left="0" top="0" size="100" active="false"/>)");
  Find("marker").SetWorldPosition(world.Find("unit")->WorldPosition());
  // The unit node is at (1, 2) in the world. At 192 pixels a unit from the canvas centre, with y
  // flipped, that is (540 + 192, 960 - 384), less half the marker's size.
  EXPECT_EQ(RectOf("marker"), (std::array{540 + 192 - 50, 960 - 384 - 50, 100, 100}));
}

}  // namespace
}  // namespace Engine
