#include "engine/draw/TextLine.h"

namespace Engine {
namespace {

/// From the top of a line, at a font size of 1. It centres capitals and ideographs alike.
constexpr float kBaseline = 1.0f;
/// How far accents and tails may reach out of the line.
constexpr float kOverhang = 0.06f;

/// To whole pixels of a screen of half the canvas's size.
float RoundUp(float length) { return std::ceil(length / 2) * 2; }

/// Adds a glyph's coverage to the bitmap's alpha. `pen` is in the glyph's columns and rows.
void Stamp(Bitmap& bitmap, const Glyph& glyph, PixelSize pen, Pixel color) {
  constexpr int kColumns = Glyph::kColumnsPerPixel;
  const PixelSize corner = pen + glyph.offset;
  const int firstColumn = std::max(corner.x, 0);
  const int endColumn = std::min(corner.x + glyph.size.x, bitmap.size.x * kColumns);
  for (int y = std::max(corner.y, 0); y < std::min(corner.y + glyph.size.y, bitmap.size.y); ++y) {
    const uint8_t* row = glyph.coverage.data() + (y - corner.y) * glyph.size.x;
    for (int column = firstColumn; column < endColumn;) {
      Pixel& pixel = bitmap.At(column / kColumns, y);
      int sum = 0;
      do {
        sum += row[column++ - corner.x];
      } while (column % kColumns != 0 && column < endColumn);
      if (sum > 0) pixel = {color.r, color.g, color.b, static_cast<uint8_t>(std::min(pixel.a + sum / kColumns, 255))};
    }
  }
}

/// The bitmap's alpha, grown by a radius. A pixel that is partly covered reaches that much less far.
std::vector<float> Grown(const Bitmap& bitmap, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  std::vector<float> disc(side * side);
  for (int i = 0; i < side * side; ++i) disc[i] = radius - std::hypot(i % side - reach, i / side - reach);

  std::vector<float> grown(bitmap.pixels.size());
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      const float cover = bitmap.At(x, y).a / 255.0f;
      if (cover < 0.1f) continue;
      const int left = std::max(-reach, -x);
      const int right = std::min(reach, bitmap.size.x - 1 - x);
      for (int dy = std::max(-reach, -y); dy <= std::min(reach, bitmap.size.y - 1 - y); ++dy) {
        float* into = &grown[(y + dy) * bitmap.size.x + x];
        const float* from = &disc[(dy + reach) * side + reach];
        for (int dx = left; dx <= right; ++dx) into[dx] = std::max(into[dx], from[dx] + cover);
      }
    }
  }
  return grown;
}

void PutOutlineBehind(Bitmap& bitmap, float radius, Color outline) {
  const std::vector<float> grown = Grown(bitmap, radius);
  const Pixel clear = Pixel::From(outline.WithAlpha(0));
  for (size_t i = 0; i < grown.size(); ++i) {
    Pixel& pixel = bitmap.pixels[i];
    const float front = pixel.a / 255.0f;
    const float alpha = front + Clamp01(grown[i]) * outline.a * (1 - front);
    pixel =
        alpha > 0
            ? Pixel::From(Lerp(outline, Color::FromBytes(pixel.r, pixel.g, pixel.b), front / alpha).WithAlpha(alpha))
            : clear;
  }
}

}  // namespace

TextLine::TextLine(std::span<const Letter> letters, const Style& style)
    : letters_(letters.begin(), letters.end()),
      style_(style),
      margin_(RoundUp(style.outline + style.fontSize * kOverhang)) {
  float width = 0;
  for (const Letter& letter : letters) width += letter.advance * style.fontSize;
  extent_ = Vec2{RoundUp(width), RoundUp(style.fontSize * kLineHeight)} + 2 * margin_;
}

Bitmap TextLine::Rasterise(PixelSize size) const {
  const Vec2 scale = Vec2(size) / extent_;
  const float fontSize = style_.fontSize * scale.y;
  const int baseline = std::lround((margin_ + style_.fontSize * kBaseline) * scale.y);

  Bitmap bitmap(size);
  std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), Pixel::From(style_.color.WithAlpha(0)));
  float pen = margin_;
  for (const Letter& letter : letters_) {
    Stamp(bitmap, Fonts::Instance().Rasterise(style_.face, letter.code, fontSize),
          {std::lround(pen * scale.x * Glyph::kColumnsPerPixel), baseline},
          Pixel::From(letter.color.value_or(style_.color)));
    pen += letter.advance * style_.fontSize;
  }
  if (style_.outline > 0) PutOutlineBehind(bitmap, style_.outline * scale.y, style_.outlineColor);
  return bitmap;
}

}  // namespace Engine
