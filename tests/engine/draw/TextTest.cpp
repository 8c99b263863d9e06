/*
 * Checks how text is broken into lines, shrunk, aligned, coloured and translated. Line breaking is
 * tested on the typesetting functions alone, without a node. The other tests build text nodes and
 * either query their layout, which needs no drawing, or take a shot and measure the ink in it.
 */
#include <fmt/format.h>

#include "engine/draw/DrawTest.h"
#include "engine/draw/Localisation.h"
#include "engine/draw/Text.h"
#include "engine/draw/Typesetting.h"

namespace Testing {
namespace {

using namespace Engine;
using TextTest = DrawTest;

/// The lines of a text in a room so many font sizes wide, joined by "|".
std::string Wrapped(std::string_view text, float room) {
  const std::vector<Letter> letters = Shape(text, {}, false);
  // A line may begin or end one past the last letter, as the empty line after a final newline
  // does; that index stands for the end of the text.
  const auto offset = [&](size_t letter) { return letter < letters.size() ? letters[letter].offset : text.size(); };
  std::vector<std::string_view> lines;
  // The room is given in font sizes of 30, so a room of 4 is 120 wide.
  for (const Line& line : Fit(letters, {room * 30, 1000}, 30, 30, true).lines) {
    lines.push_back(text.substr(offset(line.begin), offset(line.end) - offset(line.begin)));
  }
  return fmt::format("{}", fmt::join(lines, "|"));
}

// Spaces at a break are dropped, and a final newline opens an empty line. A full stop may not
// begin a line, so it takes the ideograph before it along; an opening bracket may not end one.
// Korean breaks at the space, not within the word. A word too long for a line is split, and a room
// of 0 still takes one letter per line, so breaking always advances.
TEST_F(TextTest, BreaksLinesAsEachLanguageDoes) {
  EXPECT_EQ(Wrapped("one two   three", 4), "one two|three");
  EXPECT_EQ(Wrapped("a\n\nb\n", 4), "a||b|");
  EXPECT_EQ(Wrapped("天下三分之计", 4), "天下三分|之计");
  EXPECT_EQ(Wrapped("天下三分。之计", 4), "天下三|分。之计");
  EXPECT_EQ(Wrapped("武将を「召喚」", 4), "武将を|「召喚」");
  EXPECT_EQ(Wrapped("장수를 소환하라", 5.5f), "장수를|소환하라");
  EXPECT_EQ(Wrapped("000000", 2), "000|000");
  EXPECT_EQ(Wrapped("ab", 0), "a|b");
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWordAndIsCutOnlyAtItsSmallest) {
  Text& text = *BuildOnCanvas(R"(<Text size="300 70" fontSize="60" text="Win"/>)").Get<Text>();
  EXPECT_EQ(text.ShownFontSize(), 60);

  text.SetText("Suppression");
  EXPECT_EQ(text.LineCount(), 1);
  EXPECT_THAT(text.ShownFontSize(), testing::AllOf(testing::Gt(44), testing::Lt(60)));
  EXPECT_FALSE(text.IsCut());

  text.SetText("Summon your generals and merge them to hold the road");
  // 28 is the smallest size this text shrinks to; only there may it be cut, and more height is
  // enough to undo that.
  EXPECT_EQ(text.ShownFontSize(), 28);
  EXPECT_TRUE(text.IsCut());
  text.GetNode().SetHeight(200);
  EXPECT_FALSE(text.IsCut());
  EXPECT_EQ(Rasterised(), 0);
}

// Six ideographs of 40 need 240, more than the width of 200, so the label takes a second line of
// 50 and the column grows at once, without a tick.
TEST_F(TextTest, ItsContainerFollowsItsWording) {
  Node& column = BuildOnCanvas(R"(<Column width="200"><Text name="label" fontSize="40" text="天下"/></Column>)");
  EXPECT_EQ(column.Size().y, 50);
  Find<Text>("label").SetText("天下三分之计");
  EXPECT_EQ(column.Size().y, 100);
  EXPECT_FALSE(Find<Text>("label").IsCut());
}

TEST_F(TextTest, InkLiesWhereItIsAlignedOnAndOffTheCanvas) {
  const auto expectInkFills = [&](Node& node, Vec2 centre) {
    Shoot();
    EXPECT_LT(glm::distance(Inked().Center(), centre), 6);
    EXPECT_LT(glm::distance(Inked().Size(), {185, 90}), 12);
    node.Destroy();
  };
  const std::string label = R"(<Text fontSize="100" text="國國" )";
  expectInkFills(BuildOnCanvas(label + "/>"), {0, 0});
  expectInkFills(BuildOnCanvas(label + R"(size="600" textAlign="left top"/>)"), {-200, 237});
  expectInkFills(BuildOnCanvas(label + R"(size="600" textAlign="right bottom"/>)"), {200, -237});
  expectInkFills(Build(label + R"(pos="1 0"/>)"), {192, 0});
}

TEST_F(TextTest, ColoursSpansAndOutline) {
  BuildOnCanvas(R"(<Text fontSize="100" rich="true" color="#0000FF" outline="8" outlineColor="#00FF00"
                         text="&lt;color=#FF0000>國&lt;/color>國"/>)");
  Shoot();
  // Fill colours and outline each use a channel of their own, so a threshold on one channel finds
  // the bounds of each part.
  const Rect red = BoundsOf([](Pixel pixel) { return pixel.r > 128; });
  const Rect blue = BoundsOf([](Pixel pixel) { return pixel.b > 128; });
  const Rect outline = BoundsOf([](Pixel pixel) { return pixel.g > 128; });
  EXPECT_THAT(red.Center().x, testing::FloatNear(-50, 4));
  EXPECT_THAT(blue.Center().x, testing::FloatNear(50, 4));
  EXPECT_THAT(outline.max.y - blue.max.y, testing::FloatNear(8, 2));
  // A second shot of unchanged text must reuse the first raster.
  Shoot();
  EXPECT_EQ(Rasterised(), 1);
}

TEST_F(TextTest, FollowsTheLanguageEvenWhenHidden) {
  Localisation& localisation = Localisation::Instance();
  BuildOnCanvas(R"(<Node><Text name="id" text="@7" active="false"/><Text fontSize="100" text="直骨"/></Node>)");
  localisation.SetTranslator(
      [&](int id) { return fmt::format("{}/{}", id, static_cast<int>(localisation.Language())); });
  EXPECT_EQ(Find<Text>("id").GetText(), "7/0");
  Shoot();
  // A copy, because the next shot replaces shot_. The same characters have different forms in
  // Japanese and Chinese, so the pixels must differ.
  const Bitmap japaneseForms = shot_;

  localisation.SetLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Find<Text>("id").GetText(), "7/3");
  Shoot();
  EXPECT_FALSE(shot_.pixels == japaneseForms.pixels);

  // Text set from code is shown as it is, even if it looks like an id, and no longer follows the
  // language.
  Find<Text>("id").SetText("@7");
  localisation.SetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(Find<Text>("id").GetText(), "@7");
}

TEST_F(TextTest, CaretsAndOffsetsAgreeEvenInDamagedText) {
  Text& text = *BuildOnCanvas(R"(<Text size="400 200" fontSize="40" textAlign="left"/>)").Get<Text>();
  EXPECT_EQ(text.CaretRect(0), (Rect{{-200, -25}, {-200, 25}}));
  // The literal is split because the a would otherwise be read as another hex digit of the escape.
  text.SetText(
      "天\xFF"
      "a \n\xE5\xA4");
  // The first ideograph is 40 wide, so the caret after it is at -200 + 40. Two lines of 50 are
  // centred, so the first starts at y = 0.
  EXPECT_EQ(text.CaretRect(3).min, Vec2(-160, 0));
  // The offsets are bytes: 1 and 2 lie inside the ideograph, and 8 inside the broken sequence at
  // the end, which counts as one letter.
  for (const size_t offset : {0, 3, 4, 5, 6, 7, 9}) EXPECT_EQ(text.OffsetAt(text.CaretRect(offset).Center()), offset);
  Shoot();
  EXPECT_FALSE(Inked().IsEmpty());
}

}  // namespace
}  // namespace Testing
