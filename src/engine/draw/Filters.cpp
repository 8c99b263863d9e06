/*
 * Resizes, repairs and greys bitmaps in memory. Resample maps each target pixel back to a
 * rectangle of the source and takes its mean from Average, while BleedColor and Desaturate change
 * the bitmap in place.
 */
#include "engine/draw/Filters.h"

namespace Engine {
namespace {

/// The mean of the source below a rectangle, with each colour weighed by its alpha.
Pixel Average(const Bitmap& source, const Rect& area) {
  Color sum{0, 0, 0, 0};
  for (int y = static_cast<int>(area.min.y); y < area.max.y; ++y) {
    const float height = std::min<float>(y + 1, area.max.y) - std::max<float>(y, area.min.y);
    for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x) {
      const float width = std::min<float>(x + 1, area.max.x) - std::max<float>(x, area.min.x);
      const Pixel& pixel = source.At(x, y);
      sum = sum + Color::FromBytes(pixel.r, pixel.g, pixel.b) * (width * height * pixel.a / 255);
    }
  }
  // A wholly clear area has no colour, and the division below would be by zero.
  if (sum.a == 0) return {};
  return Pixel::From((sum * (1 / sum.a)).WithAlpha(sum.a / (area.Size().x * area.Size().y)));
}

}  // namespace

Bitmap Resample(const Bitmap& source, PixelSize size) {
  const Vec2 step = Vec2(source.size) / Vec2(size);
  // At least one source pixel wide, so growing blends neighbours. From 2 pixels to 4, step is 0.5,
  // and target 1 covers 0.25 to 1.25: three quarters of pixel 0 and a quarter of pixel 1.
  const Vec2 reach = glm::max(step, Vec2(1)) / 2.0f;
  const Rect whole{{}, source.size};
  Bitmap result(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 centre = (Vec2(x, y) + 0.5f) * step;
      result.At(x, y) = Average(source, whole.Intersection({centre - reach, centre + reach}));
    }
  }
  return result;
}

void BleedColor(Bitmap& bitmap) {
  const int width = bitmap.size.x;
  const int height = bitmap.size.y;
  Pixel* pixel = bitmap.pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++pixel) {
      if (pixel->a != 0) continue;
      for (const int step : {x > 0 ? -1 : 0, x + 1 < width ? 1 : 0, y > 0 ? -width : 0, y + 1 < height ? width : 0}) {
        // Alpha stays 0, so a filled pixel is no source for the next one and colour spreads by one
        // pixel only. At a border the step is 0, which finds the clear pixel itself.
        if (const Pixel& beside = pixel[step]; beside.a != 0) *pixel = {beside.r, beside.g, beside.b, 0};
      }
    }
  }
}

void Desaturate(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // The weights add up to 256, so white stays 255 after the shift.
    pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
  }
}

}  // namespace Engine
