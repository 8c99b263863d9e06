#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

using PixelSize = glm::ivec2;

/// A colour in bytes. Alpha is not multiplied in.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(const Color& color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  static uint8_t Byte(float part) { return part >= 1 ? 255 : part > 0 ? static_cast<uint8_t>(part * 255 + 0.5f) : 0; }
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(PixelSize extent) : size(extent), pixels(static_cast<size_t>(extent.x) * extent.y) {}

  Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

  PixelSize size{};
  std::vector<Pixel> pixels;
};

}  // namespace Engine
