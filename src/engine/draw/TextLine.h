#pragma once

#include <span>
#include <vector>

#include "engine/draw/TextureCache.h"
#include "engine/draw/Typesetting.h"

namespace Engine {

/// One line of a text, with its colours and its outline. Lengths are canvas pixels.
class TextLine final : public Artwork {
 public:
  struct Style {
    Face face;
    float fontSize = 0;
    Color color;
    float outline = 0;
    Color outlineColor;
  };

  TextLine(std::span<const Letter> letters, const Style& style);

  /// What its pixels cover, from the line's top left corner with y running up.
  Rect Bounds() const { return {{-margin_, margin_ - extent_.y}, {extent_.x - margin_, margin_}}; }
  Bitmap Rasterise(PixelSize size) const override;

 private:
  std::vector<Letter> letters_;
  Style style_;
  float margin_;
  Vec2 extent_{};
};

}  // namespace Engine
