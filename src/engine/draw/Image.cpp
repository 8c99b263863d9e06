/*
 * Draws a picture or a plain colour in its node's rectangle, with fit, fill, flips and
 * nine-slicing. A change of picture goes through Show, which asks for a new layout only when the
 * measured size changes. On drawing, OnDraw applies the flips and the hole, Draw settles the size
 * and picks DrawSliced or DrawWhole, and these get their raster from the painter before they add
 * quads. Rectangles are centred on the origin with y running up, while texture coordinates run
 * down from the top left.
 */
#include "engine/draw/Image.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Picture.h"
#include "engine/layout/Binder.h"

namespace Engine {
namespace {

/// Where a point lies in the texture that covers `whole`.
Vec2 UvAt(Vec2 point, const Rect& whole) {
  const Vec2 share = (point - whole.min) / whole.Size();
  return {share.x, 1 - share.y};
}

/// Sweeps a centred rectangle from the top, a triangle to each eighth.
void DrawSector(Painter& painter, const Rect& shown, const Rect& whole, float amount, bool backwards,
                const Brush& brush) {
  constexpr int kEighths = 8;
  const auto rim = [&](float eighths) {
    // Dividing by the longer component puts the direction on the edge of a square, and
    // `shown.max`, half the size of a centred rectangle, stretches that to the rim. Corners lie at
    // odd eighths, so no triangle cuts across one.
    const Vec2 direction = DirectionOf(90 + (backwards ? eighths : -eighths) * 360 / kEighths);
    return direction / std::max(std::abs(direction.x), std::abs(direction.y)) * shown.max;
  };
  const float end = amount * kEighths;
  // An amount of 0.3 gives an end of 2.4: two full triangles and one from 2 to 2.4.
  for (int i = 0; i < end; ++i) {
    const Vec2 from = rim(i);
    const Vec2 to = rim(std::min<float>(i + 1, end));
    painter.DrawQuad({Vec2{}, from, to, to}, {UvAt({}, whole), UvAt(from, whole), UvAt(to, whole), UvAt(to, whole)},
                     brush);
  }
}

/// The four lines that cut one axis of a nine-slice, on the screen and in the texture.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> uv;
};

/// `start` and `end` are the borders' shares of the picture, which is `natural` long and has `texels`.
Cuts CutAxis(float from, float to, float start, float end, float natural, int texels) {
  const float borders = (start + end) * natural;
  const float room = std::abs(to - from);
  // Borders that don't fit shrink to share the room. With shares of 0.25 each, a natural length of
  // 100 and room for 30, the scale is 60 and each border takes 15. The sign follows the direction
  // from `from` to `to`, as the vertical axis is cut downwards.
  const float scale = std::copysign(borders > room ? natural * room / borders : natural, to - from);
  // On whole texels, with at least one left to stretch.
  const float first = std::min<float>(std::round(start * texels), texels - 1) / texels;
  // Borders that use up the texture still leave a middle: with shares of 0.5 and 8 texels, `first`
  // is 0.5 and `last` becomes 0.625.
  const float last = std::max(1 - std::round(end * texels) / texels, first + 1.0f / texels);
  return {{from, from + start * scale, to - end * scale, to}, {0, first, last, 1}};
}

}  // namespace

void Image::Bind(Binder& layout) {
  if (std::string path; layout.Property("picture", path)) SetPicture(path);
  hasColor_ = layout.Property("color", color_);
  if (float fill = 1; layout.Property("fill", fill)) SetFill(fill);
  layout.Choice("fit", fit_, {"contain", "cover", "stretch"});
  layout.Choice("fillMode", fillMode_, {"horizontal", "vertical", "radial"});
  layout.Property("fillReversed", fillReversed_);
  layout.Property("flipX", flipX_);
  layout.Property("flipY", flipY_);
  layout.Property("grey", grey_);
  layout.Property("additive", additive_);
}

void Image::SetPicture(std::string_view path) {
  // An empty path must go on, since `path_` is also empty while a picture from bytes is shown, and
  // that one has to be dropped.
  if (!path.empty() && path == path_) return;
  path_ = path;
  Show(path_.empty() ? nullptr : Pictures::Instance().Find(path_));
}

bool Image::SetPictureFromBytes(std::string_view bytes) {
  // Decoded before anything is changed, so a failure keeps the present picture and path.
  auto picture = Picture::FromBytes(bytes);
  if (picture == nullptr) return false;
  path_.clear();
  Show(std::move(picture));
  return true;
}

void Image::Show(std::shared_ptr<const Picture> picture) {
  const Vec2 before = Measure(0);
  picture_ = std::move(picture);
  // Stays set even for a null picture, so that a missing one draws nothing instead of a block of
  // plain colour.
  showsPictures_ = true;
  if (Measure(0) != before) GetNode().InvalidateLayout();
}

void Image::SetColor(Color color) {
  color_ = color;
  hasColor_ = true;
}

void Image::SetHole(Node* hole) { hole_ = hole; }

Vec2 Image::Measure(float) const {
  if (picture_ == nullptr) return {};
  const Vec2 natural = picture_->Size() * PixelLength(GetNode());
  if (picture_->IsSliced()) return natural;
  // One side that is given decides the other.
  const auto& [width, height] = GetNode().GetBox().size;
  // The width wins when both are given. On a canvas, a 200 by 100 picture with a width of 50
  // measures 50 by 25.
  return natural * (width ? *width / natural.x : height ? *height / natural.y : 1);
}

Vec2 Image::DrawnSize() const {
  const Vec2 size = GetNode().Size();
  // Away from a canvas, a side of zero falls back to the picture's own measure.
  if (GetNode().IsOnCanvas() || (size.x != 0 && size.y != 0)) return size;
  const Vec2 natural = Measure(0);
  return {size.x != 0 ? size.x : natural.x, size.y != 0 ? size.y : natural.y};
}

void Image::OnDraw(Painter& painter) const {
  const bool hasContent = showsPictures_ ? picture_ != nullptr : hasColor_;
  if (!hasContent || color_.a <= 0 || fill_ <= 0) return;
  // Done once, before the hole, because DrawAround runs Draw several times and a flip inside it
  // would add up.
  if (flipX_ || flipY_) painter.Concatenate({{flipX_ ? -1 : 1, 0}, {0, flipY_ ? -1 : 1}});
  if (hole_ && hole_->IsActive()) {
    painter.DrawAround(*hole_, [&] { Draw(painter); });
  } else {
    Draw(painter);
  }
}

void Image::Draw(Painter& painter) const {
  const Vec2 size = DrawnSize();
  if (size.x <= 0 || size.y <= 0 || !painter.IsVisible({size / -2.0f, size / 2.0f})) return;
  const Brush brush{.color = color_, .blend = additive_ ? Blend::Additive : Blend::Normal};
  // A partial sweep needs one rectangle to turn around, so even a sliced picture is then drawn
  // whole.
  const bool isSector = fillMode_ == FillMode::Radial && fill_ < 1;
  if (picture_ != nullptr && picture_->IsSliced() && !isSector) {
    DrawSliced(painter, size, brush);
  } else {
    DrawWhole(painter, size, brush);
  }
}

const Picture& Image::Shown() const { return grey_ ? *picture_->Grey() : *picture_; }

Rect Image::FilledPart(const Rect& rect) const {
  Rect part = rect;
  const int axis = fillMode_ == FillMode::Vertical ? 1 : 0;
  // With a width of 200 and a fill of 0.25, 150 is empty: the part runs from -100 to -50, or from
  // 50 to 100 when reversed.
  const float empty = rect.Size()[axis] * (1 - fill_);
  if (fillReversed_) {
    part.min[axis] += empty;
  } else {
    part.max[axis] -= empty;
  }
  return part;
}

void Image::DrawWhole(Painter& painter, Vec2 size, Brush brush) const {
  Vec2 extent = size;
  if (picture_ != nullptr) {
    if (fit_ != Fit::Stretch && !picture_->IsSliced()) {
      const Vec2 ratio = size / picture_->Size();
      // A 100 by 50 picture in a 100 by 100 node has ratios 1 and 2: contain gives 100 by 50,
      // cover 200 by 100, of which `shown` below keeps the middle.
      extent = picture_->Size() * (fit_ == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    }
    brush.raster = painter.Prepare(Shown(), extent);
    if (brush.raster == nullptr) return;
  }

  const Rect whole{extent / -2.0f, extent / 2.0f};
  const Rect shown = whole.Intersection({size / -2.0f, size / 2.0f});
  if (fillMode_ == FillMode::Radial && fill_ < 1) {
    DrawSector(painter, shown, whole, fill_, fillReversed_, brush);
    return;
  }
  const Rect part = FilledPart(shown);
  const Rect uv{UvAt({part.min.x, part.max.y}, whole), UvAt({part.max.x, part.min.y}, whole)};
  // A full picture keeps a pixel size that doesn't depend on its position. A partial one, or plain
  // colour, has each edge snapped by itself instead.
  if (picture_ != nullptr && fill_ == 1) {
    painter.DrawRect(part, brush, uv);
  } else {
    painter.DrawTile(part, brush, uv);
  }
}

void Image::DrawSliced(Painter& painter, Vec2 size, Brush brush) const {
  const Vec2 start = picture_->SliceStart() / picture_->Size();
  const Vec2 end = picture_->SliceEnd() / picture_->Size();

  // Too small a rectangle shrinks the whole picture, so corners stay round. An axis without borders is not cut at all.
  Vec2 natural = picture_->Size() * PixelLength(GetNode());
  // The share of the size that the borders would take. Shares of 0.25 each on a length of 100 in a
  // size of 40 give 1.25, so the picture shrinks to 80 and its borders to 20 each. Both axes
  // shrink by the larger factor, which keeps the proportions.
  const Vec2 crowding = (start + end) * natural / size;
  natural /= std::max({crowding.x, crowding.y, 1.0f});
  for (const int axis : {0, 1}) {
    if (crowding[axis] == 0) natural[axis] = size[axis];
  }
  brush.raster = painter.Prepare(Shown(), natural);
  if (brush.raster == nullptr) return;

  // A bar that is partly filled is a shorter bar, with both its ends.
  const Rect rect = FilledPart({size / -2.0f, size / 2.0f});
  const Cuts across = CutAxis(rect.min.x, rect.max.x, start.x, end.x, natural.x, brush.raster->size.x);
  // Cut from the top down to match the texture's rows, so `down.at` falls and the next row's cut
  // is a tile's lower edge.
  const Cuts down = CutAxis(rect.max.y, rect.min.y, start.y, end.y, natural.y, brush.raster->size.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Neighbours share the same cut values and DrawTile snaps each edge alone, so they meet
      // without a gap.
      painter.DrawTile({{across.at[column], down.at[row + 1]}, {across.at[column + 1], down.at[row]}}, brush,
                       {{across.uv[column], down.uv[row]}, {across.uv[column + 1], down.uv[row + 1]}});
    }
  }
}

}  // namespace Engine
