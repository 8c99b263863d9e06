/*
 * Draws small layouts and checks single pixels of the resulting shot, then drives the texture
 * cache directly. Most tests build a layout from markup, let the fixture take a shot and compare
 * the colours at points measured in pixels from the middle of the screen, with y upwards. The
 * tests of rasterising count how often artwork is turned into pixels instead, because a wrong
 * count would not show in a picture.
 */
#include <fstream>

#include "engine/draw/DrawTest.h"
#include "engine/draw/Image.h"
#include "engine/scene/Stage.h"

namespace Testing {
namespace {

using namespace Engine;

class ImageTest : public DrawTest {
 protected:
  struct Probe {
    int x;
    int y;
    uint32_t color;
  };

  // Takes one shot and checks every probe against it, so changes to the scene must come before the
  // call. A failed probe names its point and the others are still checked.
  void Expect(const std::vector<Probe>& probes) {
    Shoot();
    for (const Probe& probe : probes)
      EXPECT_THAT(At(probe.x, probe.y), IsColor(probe.color)) << probe.x << ", " << probe.y;
  }

  // Gives the bytes of the bitmap as a PNG by saving it and reading the file back. Each call
  // overwrites the same file, so only the returned string outlasts the next call.
  std::string Png(const Bitmap& bitmap) {
    EXPECT_TRUE(Graphics::Instance().SavePng(bitmap, DataDir() / "picture.png"));
    std::ifstream file(DataDir() / "picture.png", std::ios::binary);
    // The stream buffer iterators copy raw bytes; formatted reading would skip those that look
    // like white space.
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(ImageTest, ShowsWhatItsAttributesSay) {
  // The picture is twice as wide as high, so a box of 400 shows it 400 by 200 and y = 110 is
  // empty. Grey turns red into 0.299 * 255 = 76, or 0x4C. The tint halves red and alpha halves it
  // again, to 0x40. A fill of 0.6 ends at -200 + 240 = 40, and a radial one of 0.625 runs 225
  // degrees clockwise from the top. The frame keeps a border 20 wide and is narrowed by a fill,
  // not cut: at 0.5 its right border lies between -20 and 0.
  const std::vector<std::pair<std::string, std::vector<Probe>>> cases{
      {R"(picture="Test/Halves")", {{-190, 90, kRed}, {190, -90, kBlue}, {-190, 110, kNothing}}},
      {R"(picture="Test/Halves" fit="stretch")", {{-190, 190, kRed}, {190, -190, kBlue}}},
      {R"(picture="Test/Halves" fit="cover")", {{-190, 190, kRed}, {190, -190, kBlue}, {210, 0, kNothing}}},
      {R"(picture="Test/Halves" flipX="true")", {{-100, 0, kBlue}, {100, 0, kRed}}},
      {R"(picture="Test/Halves" rotation="90")", {{0, -150, kRed}, {0, 150, kBlue}, {150, 0, kNothing}}},
      {R"(picture="Test/Halves" grey="true")", {{-100, 0, 0x4C4C4C}}},
      {R"(picture="Test/Halves" color="#80FFFF" alpha="0.5")", {{-100, 0, 0x400000}, {100, 0, 0x000080}}},
      {R"(picture="Test/Halves" rotation="-90")", {{0, 150, kRed}}},  // the tint before does not linger
      {R"(picture="Test/Halves" fill="0.6")", {{-10, 0, kRed}, {30, 0, kBlue}, {50, 0, kNothing}}},
      {R"(picture="Test/Halves" fill="0.625" fillMode="radial")",
       {{100, 50, kBlue}, {100, -50, kBlue}, {-40, -80, kRed}, {-160, -20, kNothing}, {-50, 50, kNothing}}},
      {R"(color="#00FF00" fill="0.25" fillMode="vertical")", {{0, -110, kGreen}, {0, -90, kNothing}}},
      {R"(picture="Test/Frame")", {{-181, 0, kRed}, {-179, 179, kGreen}, {0, 181, kRed}, {199, -199, kRed}}},
      {R"(picture="Test/Frame" fill="0.5")", {{-190, 0, kRed}, {-30, 0, kGreen}, {-10, 0, kRed}, {10, 0, kNothing}}},
      {R"(picture="Test/Frame" fill="0.02")", {{-196, 0, kRed}, {-188, 0, kNothing}}},
      {R"(picture="Test/Absent" color="#FFFFFF")", {{0, 0, kNothing}}},
      {"", {{0, 0, kNothing}}},
  };
  for (const auto& [attributes, probes] : cases) {
    SCOPED_TRACE(attributes);
    Node& node = BuildOnCanvas(R"(<Image size="400" )" + attributes + "/>");
    Expect(probes);
    // Only a picture that was named and not found counts as missing; the case with no attributes
    // draws nothing either, yet is not missing.
    EXPECT_EQ(node.Get<Image>()->IsMissing(), attributes.find("Absent") != std::string::npos);
    // Without this the images of earlier cases would stay on the canvas and cover points that
    // should be empty.
    node.Destroy();
  }
}

// The blue image comes first in the tree but its order lifts it over the rest. The red one is 600
// wide and cut to the 200 of its clipping parent, so at x = -110 the sprite behind shows. Red and
// additive green make yellow at (90, -90), while (110, -90) lies outside the clip. The sprite is
// built last and still lies under the canvas.
TEST_F(ImageTest, DepthOrderClipsAndBlending) {
  BuildOnCanvas(R"(<Node size="400">
    <Image size="100" color="#0000FF" order="10001"/>
    <Node size="200" clip="true">
      <Image size="600 300" color="#FF0000"/>
      <Image size="120" pos="100 -100" rotation="45" color="#00FF00" additive="true"/>
    </Node></Node>)");
  Build(R"(<Sprite size="3" color="#00FF00" pos="0 0"/>)");
  Expect({{0, 0, kBlue}, {-90, 0, kRed}, {-110, 0, kGreen}, {90, -90, 0xFFFF00}, {110, -90, kGreen}});
}

// Higher orders are drawn over lower ones, negative ones too, and equal ones in the order of the tree.
TEST_F(ImageTest, DrawsInTheStableOrderOfTheirDepths) {
  // Takes the order as a whole attribute, so that an empty string leaves it out altogether.
  const auto image = [](const char* color, const char* order) {
    return fmt::format(R"(<Image size="100" color="{}" {}/>)", color, order);
  };
  // All images of a case share the centre, so the pixel there has the colour of the one drawn
  // last. The extremes are the ends of a 32-bit int, whose difference overflows: a comparison by
  // subtraction would sort them wrongly.
  const struct {
    const char* name;
    std::vector<std::string> images;
    uint32_t shown;
  } cases[] = {
      {"a negative order behind none", {image("#FF0000", R"(order="-1")"), image("#00FF00", "")}, kGreen},
      {"two negative orders", {image("#00FF00", R"(order="-2")"), image("#FF0000", R"(order="-3")")}, kGreen},
      {"equal orders", {image("#FF0000", R"(order="3")"), image("#0000FF", R"(order="3")")}, kBlue},
      {"an order inherited, then an equal one",
       {fmt::format(R"(<Node order="5">{}</Node>)", image("#FF0000", "")), image("#0000FF", R"(order="5")")},
       kBlue},
      {"the extremes",
       {image("#0000FF", R"(order="2147483647")"), image("#FF0000", R"(order="-2147483648")"), image("#00FF00", "")},
       kBlue},
  };
  for (const auto& each : cases) {
    std::string layout = R"(<Node size="400">)";
    for (const std::string& one : each.images) layout += one;
    Node& node = BuildOnCanvas(layout + "</Node>");
    Shoot();
    EXPECT_THAT(At(0, 0), IsColor(each.shown)) << each.name;
    node.Destroy();
  }
}

// Raising the camera by one unit moves the sprite down 192 pixels, while the canvas image stays at
// the centre. The picture is 200 by 100 there, so it covers y from -242 to -142 and ends at x =
// 100.
TEST_F(ImageTest, OnlyTheWorldFollowsTheCamera) {
  Build(R"(<Sprite picture="Test/Halves"/>)");
  BuildOnCanvas(R"(<Image size="20" color="#00FF00"/>)");
  Stage::Instance().SetCameraPosition({0, 1});
  Expect({{0, 0, kGreen}, {-95, -192, kRed}, {95, -150, kBlue}, {105, -192, kNothing}, {50, 0, kNothing}});
}

// The hole is the rectangle of a child node, here x from 150 to 250 and y from -50 to 50, and the
// probes lie inside it and just beyond its edges. Elsewhere the half transparent red gives 0x80
// over black.
TEST_F(ImageTest, LeavesOutAHole) {
  Node& shade =
      BuildOnCanvas(R"(<Image inset="0" color="#FF000080"><Node name="hole" size="100" pos="200 0"/></Image>)");
  shade.Get<Image>()->SetHole(&Find("hole"));
  Expect({{200, 0, kNothing}, {140, 0, 0x800000}, {260, 0, 0x800000}, {200, 60, 0x800000}, {-500, -900, 0x800000}});
}

TEST_F(ImageTest, TakesOnlySoundDownloads) {
  Bitmap bitmap({40, 40});
  for (int i = 0; i < 40 * 40; i += 2) bitmap.pixels[i] = {0, 255, 0, 255};  // between clear black ones
  // Kept as a string, since the call for the 5000 pixel wide bitmap below overwrites the file.
  const std::string png = Png(bitmap);
  BuildOnCanvas(R"(<Image size="100" color="#00FF00"><Image name="banner" size="40"/></Image>)");
  Image& image = Find<Image>("banner");
  ASSERT_TRUE(image.SetPictureFromBytes(png));

  // Covers empty bytes, a web page, a PNG cut short, the bare start of a JPEG, a complete PNG of
  // 5000 by 1 and an unfinished SVG. Each refusal must leave the earlier picture in place, which
  // the shots after the loop rely on.
  for (const std::string& bad :
       {std::string(), std::string("<html>404</html>"), png.substr(0, 50), std::string("\xFF\xD8\xFF"),
        Png(Bitmap({5000, 1})), std::string(R"(<svg width="9" height="9"><g)")}) {
    EXPECT_FALSE(image.SetPictureFromBytes(bad)) << bad.substr(0, 20);
  }
  // The centre lies between a green and a clear column, so sampling gives green at half coverage.
  // Over the green parent that is still full green; if the black of the clear pixels bled in, it
  // would be darker.
  Expect({{0, 0, kGreen}});  // no dark fringe
  // With the parent's own image off, the same half coverage lies over black and reads 0x80.
  image.GetNode().Parent()->Get<Image>()->SetEnabled(false);
  Expect({{0, 0, 0x008000}});
}

TEST_F(ImageTest, RasterisesOnlyWhatIsSeenAndSeldomWhileItsSizeChanges) {
  Node& node = BuildOnCanvas(R"(<Image picture="Test/Halves"><Image picture="Test/Frame" pos="0 5000"/></Image>)");
  Tick(3);
  // Ticking alone draws nothing, so no artwork has been needed yet.
  EXPECT_EQ(Rasterised(), 0);
  // The scale grows in each frame, from 1 to about 1.19, and the first raster is stretched
  // meanwhile. Once the size rests, a single new raster follows. The child at y = 5000 is off the
  // screen and would raise the count if it were rasterised.
  for (int frame = 0; frame < 30; ++frame) {
    node.SetScale(1 + frame / 150.0f);
    Painter::Instance().DrawFrame();
  }
  EXPECT_EQ(Rasterised(), 1);
  for (int frame = 0; frame < 5; ++frame) Painter::Instance().DrawFrame();
  EXPECT_EQ(Rasterised(), 2);
}

TEST_F(ImageTest, TheCacheKeepsToItsBudget) {
  class Sheet : public Artwork {
    Bitmap Rasterise(PixelSize size) const override { return Bitmap(size); }
  };
  TextureCache cache;
  std::vector<std::shared_ptr<const Artwork>> sheets;
  for (int frame = 0; frame < 12; ++frame) {
    sheets.push_back(std::make_shared<Sheet>());
    cache.BeginFrame(TextureCache::Sizing::Thrifty);
    // The first sheet is asked for in every frame, so evicting it would cost another raster and
    // push the count past 12. In the first frame front and back are the same sheet.
    cache.Get(*sheets.front(), {1024, 1024});
    cache.Get(*sheets.back(), {1024, 1024});
    cache.EndFrame();
    EXPECT_LE(cache.Bytes(), TextureCache::kBudgetBytes);
  }
  EXPECT_EQ(cache.RasterisedCount(), 12) << "the one that is always shown stays";
  // The cache does not keep artwork alive: once the sheets are gone, the next end of a frame frees
  // their textures.
  sheets.clear();
  cache.EndFrame();
  EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(ImageTest, WhatOnlyScreenshotsAskedForGoesWithTheFirstThatDoesNotShowIt) {
  class Sheet : public Artwork {
    Bitmap Rasterise(PixelSize size) const override { return Bitmap(size); }
  };
  const auto shown = std::make_shared<Sheet>();
  const auto passing = std::make_shared<Sheet>();
  TextureCache cache;
  const auto draw = [&](TextureCache::Sizing sizing, std::vector<std::pair<const Artwork*, float>> sheets) {
    cache.BeginFrame(sizing);
    for (const auto& [sheet, side] : sheets) cache.Get(*sheet, {side, side});
    cache.EndFrame();
  };
  constexpr size_t kSide = 64;
  constexpr size_t kSquare = kSide * kSide * sizeof(Pixel);
  // Three rasters: shown at 64 and at 128, and passing at 64. The thrifty frame after it reuses
  // the first, which from then on counts as drawn by a frame.
  draw(TextureCache::Sizing::Exact, {{shown.get(), kSide}, {shown.get(), 2 * kSide}, {passing.get(), kSide}});
  draw(TextureCache::Sizing::Thrifty, {{shown.get(), kSide}});
  draw(TextureCache::Sizing::Exact, {{passing.get(), kSide}});
  EXPECT_EQ(cache.RasterisedCount(), 3) << "a screenshot that shows it again takes it from the cache";
  // The two squares are shown and passing at 64. The raster at 128, four squares in size, is gone,
  // as the last screenshot did not ask for it.
  EXPECT_EQ(cache.Bytes(), 2 * kSquare);
  draw(TextureCache::Sizing::Exact, {});
  EXPECT_EQ(cache.Bytes(), kSquare) << "what a frame drew stays";
}

}  // namespace
}  // namespace Testing
