#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Picture;
struct Brush;

/// Shows a picture in its node's rectangle, or a plain colour when it was never given a picture (docs/widgets.md).
class Image : public Component {
 public:
  /// How a picture without slices meets a rectangle of another shape.
  enum class Fit : uint8_t { Contain, Cover, Stretch };
  /// From the left, from the bottom, or clockwise from the top.
  enum class FillMode : uint8_t { Horizontal, Vertical, Radial };

  void Bind(Binder& layout) override;
  void OnDraw(Painter& painter) const override;
  Vec2 Measure(float width) const override;

  /// A resource path. With an empty one nothing is drawn.
  void SetPicture(std::string_view path);
  /// Empty for a picture that came from bytes.
  const std::string& GetPicture() const { return path_; }
  /// Shows a downloaded PNG, JPEG or SVG file. False, and no change, when it is none of these or too large.
  bool SetPictureFromBytes(std::string_view bytes);
  /// Whether the path names no picture that can be read.
  bool IsMissing() const { return !path_.empty() && picture_ == nullptr; }

  Color GetColor() const { return color_; }
  /// Multiplies the picture.
  void SetColor(Color color);
  void SetAlpha(float alpha) { color_.a = alpha; }

  float GetFill() const { return fill_; }
  /// The share of it that is shown, from 0 to 1.
  void SetFill(float amount) { fill_ = amount > 0 ? std::min(amount, 1.0f) : 0; }
  void SetGrey(bool grey) { grey_ = grey; }
  bool IsGrey() const { return grey_; }
  /// Draws everywhere but inside that node's rectangle, while the node is shown.
  void SetHole(Node* hole);

 private:
  void Show(std::shared_ptr<const Picture> picture);
  Vec2 DrawnSize() const;
  void Draw(Painter& painter) const;
  void DrawWhole(Painter& painter, Vec2 size, Brush brush) const;
  void DrawSliced(Painter& painter, Vec2 size, Brush brush) const;
  Rect FilledPart(const Rect& rect) const;
  /// The picture, or its twin without colour.
  const Picture& Shown() const;

  std::string path_;
  std::shared_ptr<const Picture> picture_;
  Ref<Node> hole_;
  Color color_;
  float fill_ = 1;
  Fit fit_ = Fit::Contain;
  FillMode fillMode_ = FillMode::Horizontal;
  bool showsPictures_ = false;
  bool hasColor_ = false;
  bool fillReversed_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
  bool grey_ = false;
  bool additive_ = false;
};

}  // namespace Engine
