#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/SoftwareFrame.h"

namespace Platform {
namespace {
using namespace Engine;

constexpr int kSide = 37;
constexpr uint32_t kColour = 0xFFFFFF;

Quad QuadAt(const std::array<Vec2, 4>& corners, Pixel color) {
  return {Vertex{corners[0], color, {0, 0}}, Vertex{corners[1], color, {1, 0}}, Vertex{corners[2], color, {1, 1}},
          Vertex{corners[3], color, {0, 1}}};
}

std::vector<uint32_t> Draw(const Quad& quad, const Texture* texture = nullptr) {
  const Batch batch{.texture = texture, .clip = {{-5, -5}, {100, 100}}, .count = 1};
  SoftwareFrame frame;
  frame.Render({kSide, kSide}, {&batch, 1}, {&quad, 1});
  std::vector<uint32_t> pixels(frame.Pixels(), frame.Pixels() + kSide * kSide);
  for (uint32_t& pixel : pixels) pixel &= kColour;
  return pixels;
}

TEST(SoftwareFrameTest, ATurnedQuadBeyondEveryEdgeBlendsEachPixelOnce) {
  const auto pixels = Draw(QuadAt({{{18.5f, -60}, {90, 18.5f}, {18.5f, 97}, {-53, 18.5f}}}, {255, 255, 255, 128}));
  EXPECT_EQ(std::set(pixels.begin(), pixels.end()), std::set<uint32_t>{0x808080});
}

TEST(SoftwareFrameTest, APictureFollowsItsCorners) {
  Bitmap bitmap({2, 2});
  bitmap.At(0, 0) = {255, 0, 0, 255};
  const SoftwareTexture redTopLeft(bitmap);
  const Vec2 topLeft{0, 0}, topRight{kSide, 0}, bottomRight{kSide, kSide}, bottomLeft{0, kSide};
  const struct {
    const char* name;
    std::array<Vec2, 4> corners;
    int redPixel;
  } cases[] = {{"stretched", {topLeft, topRight, bottomRight, bottomLeft}, 0},
               {"mirrored", {bottomLeft, bottomRight, topRight, topLeft}, kSide * (kSide - 1)},
               {"turned", {topRight, bottomRight, bottomLeft, topLeft}, kSide - 1}};
  for (const auto& each : cases) {
    const auto pixels = Draw(QuadAt(each.corners, {255, 255, 255, 255}), &redTopLeft);
    EXPECT_EQ(pixels[each.redPixel], 0xFF0000U) << each.name;
    EXPECT_NEAR(std::count(pixels.begin(), pixels.end(), 0xFF0000U), kSide * kSide / 4.0, kSide) << each.name;
  }
}

// A row that steps backwards to the texture's first column stops there, even where rounding its steps would carry it a
// little past: on the first row that would read before the texture, and on a later one the end of the row above.
TEST(SoftwareFrameTest, AMirroredRowEndsAtTheFirstTexel) {
  constexpr int kWidth = 256;
  Bitmap bitmap({kWidth, 2});
  for (Pixel& pixel : bitmap.pixels) pixel = {0, 0, 255, 255};
  bitmap.At(kWidth - 1, 0) = {0, 255, 0, 255};
  const SoftwareTexture texture(bitmap);
  // Pixel centres at the texels 194, 124, 54 and, clamped, 0.
  const Pixel white{255, 255, 255, 255};
  const float right = 229.0f / kWidth;
  const float left = -51.0f / kWidth;
  const Quad quad{Vertex{{0, 0}, white, {right, 0}}, Vertex{{4, 0}, white, {left, 0}}, Vertex{{4, 2}, white, {left, 1}},
                  Vertex{{0, 2}, white, {right, 1}}};
  const auto pixels = Draw(quad, &texture);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixels[static_cast<size_t>(y) * kSide + x], 0x0000FFU) << x << ", " << y;
  }
}

// Every texel along and down a row of a turned picture, where a row is gathered several texels at a time.
TEST(SoftwareFrameTest, APictureTurnedAQuarterShowsEachTexelWhereItTurnsTo) {
  Bitmap bitmap({kSide, kSide});
  const auto colourAt = [](int x, int y) {
    return Pixel{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 6), 0, 255};
  };
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) bitmap.At(x, y) = colourAt(x, y);
  }
  const SoftwareTexture texture(bitmap);
  // The picture's top left corner at the frame's top right, its top edge down the frame's right edge.
  const auto pixels = Draw(QuadAt({{{kSide, 0}, {kSide, kSide}, {0, kSide}, {0, 0}}}, {255, 255, 255, 255}), &texture);
  int misplaced = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Pixel texel = colourAt(y, kSide - 1 - x);
      const uint32_t expected = uint32_t{texel.r} << 16 | uint32_t{texel.g} << 8 | texel.b;
      misplaced += pixels[static_cast<size_t>(y) * kSide + x] != expected ? 1 : 0;
    }
  }
  EXPECT_EQ(misplaced, 0);
}

// However far its corners stray, a picture reads only its own texels: a sliver a pixel wide steps thousands of texels
// from one pixel to the next, and a picture far larger than the frame steps a tiny part of one.
TEST(SoftwareFrameTest, APictureShowsOnlyItsOwnTexelsWhereverItsCornersLie) {
  constexpr int kTexels = 64;
  Bitmap bitmap({kTexels, kTexels});
  std::set<uint32_t> shown{0};
  for (int i = 0; i < kTexels * kTexels; ++i) {
    bitmap.pixels[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 100, 255};
    shown.insert(uint32_t{bitmap.pixels[i].r} << 16 | uint32_t{bitmap.pixels[i].g} << 8 | 100);
  }
  const SoftwareTexture texture(bitmap);
  const auto turned = [](Vec2 centre, Vec2 along, float width) {
    const Vec2 across = Vec2{-along.y, along.x} * width / glm::length(along);
    return std::array{centre - along - across, centre + along - across, centre + along + across,
                      centre - along + across};
  };
  const struct {
    const char* name;
    std::array<Vec2, 4> corners;
  } cases[] = {
      {"a turned sliver", turned({18.5f, 18.5f}, {10, 10}, 0.004f)},
      {"a turned speck", turned({18.5f, 18.5f}, {0.1f, 0.07f}, 0.08f)},
      {"turned, far beyond every edge", turned({18, 18}, {3e4f, 1e4f}, 2e4f)},
      {"upright, far beyond every edge", {{{-1e6f, -1e6f}, {1e6f, -1e6f}, {1e6f, 1e6f}, {-1e6f, 1e6f}}}},
      {"mirrored both ways", {{{kSide, kSide}, {0, kSide}, {0, 0}, {kSide, 0}}}},
      {"shrunk to a pixel", {{{3.4f, 3.4f}, {4.6f, 3.4f}, {4.6f, 4.6f}, {3.4f, 4.6f}}}},
      {"half off the frame", {{{-20, 10}, {20, 10}, {20, 50}, {-20, 50}}}},
      {"a line", {{{0, 5}, {kSide, 5}, {kSide, 5}, {0, 5}}}},
  };
  for (const auto& each : cases) {
    const auto pixels = Draw(QuadAt(each.corners, {255, 255, 255, 255}), &texture);
    const auto strays =
        std::count_if(pixels.begin(), pixels.end(), [&](uint32_t pixel) { return !shown.contains(pixel); });
    EXPECT_EQ(strays, 0) << each.name;
  }
}

/// The pixels of a frame of one row, first covered by half-clear grey, then by the quads of the texture.
std::vector<uint32_t> DrawOverGrey(const SoftwareTexture& texture, const std::vector<Quad>& quads, Blend blend) {
  const Vec2 size = texture.size;
  std::vector<Quad> all{QuadAt({{{0, 0}, {size.x, 0}, size, {0, size.y}}}, {120, 80, 200, 128})};
  all.insert(all.end(), quads.begin(), quads.end());
  const Rect clip{{0, 0}, size};
  const Batch batches[] = {{.clip = clip, .count = 1},
                           {.texture = &texture, .blend = blend, .clip = clip, .count = quads.size()}};
  SoftwareFrame frame;
  frame.Render(texture.size, batches, all);
  return {frame.Pixels(), frame.Pixels() + texture.size.x * texture.size.y};
}

// A row is blended several pixels at a time, where each group may be clear, solid or neither, and its end one at a
// time: the pixels are those of quads a pixel wide, which are blended alone.
TEST(SoftwareFrameTest, ARowBlendsAsItsPixelsOneByOne) {
  constexpr int kLength = 39;
  Bitmap bitmap({kLength, 1});
  for (int x = 0; x < kLength; ++x) {
    const bool clear = x < 9 || x == 19;
    const auto alpha = static_cast<uint8_t>(clear ? 0 : x < 20 || x > 23 ? 255 : x * 9);
    bitmap.At(x, 0) = {static_cast<uint8_t>(x * 9), 200, static_cast<uint8_t>(255 - x * 5), alpha};
  }
  const SoftwareTexture row(bitmap);
  for (const Blend blend : {Blend::Normal, Blend::Additive}) {
    for (const Pixel tint : {Pixel{255, 255, 255, 255}, Pixel{200, 120, 255, 170}}) {
      std::vector<Quad> pixels;
      for (int x = 0; x < kLength; ++x) {
        const float left = static_cast<float>(x) / kLength;
        const float right = static_cast<float>(x + 1) / kLength;
        pixels.push_back({Vertex{{x, 0}, tint, {left, 0}}, Vertex{{x + 1, 0}, tint, {right, 0}},
                          Vertex{{x + 1, 1}, tint, {right, 1}}, Vertex{{x, 1}, tint, {left, 1}}});
      }
      const Quad whole = QuadAt({{{0, 0}, {kLength, 0}, {kLength, 1}, {0, 1}}}, tint);
      EXPECT_EQ(DrawOverGrey(row, {whole}, blend), DrawOverGrey(row, pixels, blend))
          << "blend " << static_cast<int>(blend) << ", tint alpha " << int{tint.a};
    }
  }
}

// A frame is cleared only where no solid picture that leads the frame covers whole rows; the memory may hold the frame
// before, and its rows may lie further apart than the frame is wide.
TEST(SoftwareFrameTest, RowsThatNoLeadingSolidPictureCoversAreCleared) {
  constexpr int kPitch = kSide + 3;
  Bitmap bitmap({1, 1});
  bitmap.At(0, 0) = {0, 0, 255, 255};
  const SoftwareTexture blue(bitmap);
  const Rect frame{{0, 0}, {kSide, kSide}};
  const auto band = [](float top, float bottom, float left = 0, Pixel color = {255, 255, 255, 255}) {
    return QuadAt({{{left, top}, {kSide, top}, {kSide, bottom}, {left, bottom}}}, color);
  };
  const struct {
    const char* name;
    std::vector<Quad> quads;
    int blueRows;
    Rect clip;
  } cases[] = {{"the top half", {band(0, 20)}, 20, frame},
               {"two bands", {band(0, 10), band(25, kSide)}, 10 + kSide - 25, frame},
               {"short of the left edge", {band(0, 20, 1)}, 0, frame},
               {"clipped short of the right edge", {band(0, 20)}, 0, {{0, 0}, {kSide - 1, kSide}}},
               {"faded", {band(0, 20, 0, {255, 255, 255, 200})}, 0, frame}};
  for (const auto& each : cases) {
    std::vector<uint32_t> pixels(kPitch * kSide, 0x00FF0000);
    const Batch batch{.texture = &blue, .clip = each.clip, .count = each.quads.size()};
    SoftwareFrame().Render({kSide, kSide}, {&batch, 1}, each.quads, pixels.data(), kPitch);
    int blueRows = 0;
    for (int y = 0; y < kSide; ++y) {
      const auto row = std::span(pixels).subspan(static_cast<size_t>(y) * kPitch, kSide);
      const bool blueRow =
          std::all_of(row.begin(), row.end(), [](uint32_t pixel) { return (pixel & kColour) == 0xFF; });
      blueRows += blueRow ? 1 : 0;
      if (!blueRow) {
        EXPECT_TRUE(std::none_of(row.begin(), row.end(), [](uint32_t pixel) { return (pixel & kColour) == 0xFF0000; }))
            << each.name << ", row " << y;
      }
    }
    EXPECT_EQ(blueRows, each.blueRows) << each.name;
  }
}

}  // namespace
}  // namespace Platform
