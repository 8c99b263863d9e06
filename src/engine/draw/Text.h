#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Color.h"
#include "engine/scene/Box.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Shows UTF-8 text in its node's rectangle, wrapped and if need be shrunk to fit (docs/widgets.md).
/// Font sizes are canvas pixels, off the canvas too.
class Text : public Component {
 public:
  static constexpr float kSmallestFontSize = 28;

  Text();
  ~Text() override;

  void Bind(Binder& layout) override;
  void OnDraw(Painter& painter) const override;
  Vec2 Measure(float width) const override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  /// Shows the wording of a text id, and follows changes of language until the next `SetText`.
  void SetTextId(int id);
  /// Called by `Localisation`.
  void OnLanguageChanged();

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// The font size after shrinking.
  float ShownFontSize() const;
  int LineCount() const;
  /// Whether it does not fit its rectangle even at its smallest size.
  bool IsCut() const;

  /// The caret before the byte at `offset`: a rectangle of no width and a line's height, in the node's coordinates.
  Rect CaretRect(size_t offset) const;
  /// The offset of the caret nearest to a point in the node's coordinates.
  size_t OffsetAt(Vec2 point) const;

 private:
  struct Setting;

  void Show(std::string_view text);
  void BindAlignment(Binder& layout);
  void Invalidate();
  /// The text as it is set in the node's present rectangle.
  Setting& Fitted() const;
  Setting& Shaped() const;
  /// The top left corner of a line, in canvas pixels from the node's origin.
  Vec2 LineOrigin(const Setting& setting, size_t line) const;

  std::string text_;
  std::optional<int> textId_;
  Color color_;
  Color outlineColor_ = Color::FromHex(0x22130E);
  float outline_ = 0;
  float fontSize_ = 36;
  float minFontSize_ = kSmallestFontSize;
  Align horizontal_ = Align::Center;
  Align vertical_ = Align::Center;
  bool bold_ = false;
  bool serif_ = false;
  bool wrap_ = true;
  bool rich_ = false;
  mutable std::unique_ptr<Setting> setting_;
};

}  // namespace Engine
