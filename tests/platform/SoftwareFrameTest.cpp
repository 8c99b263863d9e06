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

}  // namespace
}  // namespace Platform
