#pragma once

#include <fmt/format.h>

#include "engine/draw/Painter.h"
#include "support/EngineTest.h"

namespace Testing {

/// An engine whose screenshots can be probed, with a few pictures of plain colours.
class DrawTest : public EngineTest {
 protected:
  static constexpr uint32_t kRed = 0xFF0000;
  static constexpr uint32_t kGreen = 0x00FF00;
  static constexpr uint32_t kBlue = 0x0000FF;
  static constexpr uint32_t kNothing = 0x000000;

  DrawTest() {
    AddAsset("Test/Halves.svg", R"(<svg width="200" height="100" viewBox="0 0 2 1">
      <rect width="1" height="1" fill="#f00"/><rect x="1" width="1" height="1" fill="#00f"/></svg>)");
    AddAsset("Test/Frame.svg", R"(<svg width="60" height="60" data-slice="20 20 20 20">
      <rect width="60" height="60" fill="#f00"/><rect x="20" y="20" width="20" height="20" fill="#0f0"/></svg>)");
  }

  void Shoot() { shot_ = Engine::Painter::Instance().Screenshot(); }

  /// The 0xRRGGBB of the last screenshot, in canvas pixels from the centre with y up.
  uint32_t At(int x, int y) const {
    const Engine::Pixel pixel = shot_.At((540 + x) / 2, (960 - y) / 2);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  }

  /// The rectangle around the pixels that pass a test, in the same coordinates.
  template <class Predicate>
  Engine::Rect BoundsOf(Predicate passes) const {
    Engine::Rect bounds{Engine::kCanvasSize, -Engine::kCanvasSize};
    for (int y = 0; y < shot_.size.y; ++y) {
      for (int x = 0; x < shot_.size.x; ++x) {
        if (!passes(shot_.At(x, y))) continue;
        const Engine::Vec2 corner(2 * x - 540, 958 - 2 * y);
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner + 2.0f)};
      }
    }
    return bounds;
  }
  Engine::Rect Inked() const {
    return BoundsOf([](Engine::Pixel pixel) { return pixel.r + pixel.g + pixel.b > 100; });
  }

  static int64_t Rasterised() { return Engine::Painter::Instance().Textures().RasterisedCount(); }

  Engine::Bitmap shot_;
};

/// SDL's quick blending is off by a step or two.
MATCHER_P(IsColor, rgb, fmt::format("is about #{:06X}", rgb)) {
  *result_listener << fmt::format("#{:06X}", arg);
  for (const int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(arg >> shift & 255) - static_cast<int>(rgb >> shift & 255)) > 4) return false;
  }
  return true;
}

}  // namespace Testing
