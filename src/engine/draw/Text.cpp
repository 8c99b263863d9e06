/*
 * Lays out a string in its node's rectangle and draws it line by line. Work is done lazily in
 * stages kept in `setting_`: `Shaped` turns the text into letters, `Fitted` breaks them into lines
 * for the present room, and `OnDraw` makes one `TextLine` per line. A change drops only the stages
 * that depend on it. Drawing, caret placement and hit testing all go through `Fitted` and
 * `LineOrigin`, so they agree on where each line lies.
 */
#include "engine/draw/Text.h"

#include <charconv>
#include <limits>

#include "engine/draw/Localisation.h"
#include "engine/draw/Painter.h"
#include "engine/draw/TextLine.h"
#include "engine/layout/Binder.h"

namespace Engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The 101 of "@101".
std::optional<int> TextIdIn(std::string_view text) {
  // Everything after the @ must be a number: "@", "@10a" and "@ 5" are ordinary text.
  if (!text.starts_with('@')) return std::nullopt;
  int id = 0;
  const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), id);
  return error == std::errc() && end == text.end() ? std::optional(id) : std::nullopt;
}

/// Where something of a length starts in a room that is centred on zero. An unlimited room is the point zero.
float StartOf(float length, float room, Align align) {
  // For a length of 50 in a room of 200, Start gives -100, Center -25 and End 50. In an unlimited
  // room they are 0, -25 and -50.
  const float edge = room == kUnlimited ? 0 : room / 2;
  return align == Align::Start ? -edge : align == Align::End ? edge - length : -length / 2;
}

}  // namespace

/// What is worked out from the text, each part when it is first needed.
struct Text::Setting {
  Face face;
  std::vector<Letter> letters;
  /// In canvas pixels: what `paragraphs` were fitted to.
  std::optional<Vec2> room;
  Paragraphs paragraphs;
  std::vector<std::shared_ptr<const TextLine>> artworks;
};

// Defined here because `unique_ptr` needs the complete `Setting` to destroy it, and the header
// only declares it.
Text::Text() = default;
Text::~Text() = default;

void Text::Bind(Binder& layout) {
  layout.Property("fontSize", fontSize_);
  layout.Property("minFontSize", minFontSize_);
  if (fontSize_ < 1 || minFontSize_ < 1) layout.Fail("a font size must be at least 1");
  layout.Property("color", color_);
  layout.Property("outline", outline_);
  layout.Property("outlineColor", outlineColor_);
  layout.Property("bold", bold_);
  layout.Property("serif", serif_);
  layout.Property("wrap", wrap_);
  layout.Property("rich", rich_);
  BindAlignment(layout);
  // `Show` returns early when the text is unchanged, so a new font size or outline would otherwise
  // keep the old setting.
  setting_.reset();

  if (std::string text; layout.Property("text", text)) {
    textId_ = TextIdIn(text);
    Show(textId_ ? Localisation::Instance().Translate(*textId_) : text);
  }
  // Comes last, so a `textId` wins over a `text` given beside it.
  if (int id = 0; layout.Property("textId", id)) SetTextId(id);
}

void Text::BindAlignment(Binder& layout) {
  std::vector<std::string> words;
  layout.Property("textAlign", words);
  // Each word sets one axis, and the last word for an axis wins. "center" changes nothing, so an
  // axis that no word names keeps its alignment.
  for (const std::string& word : words) {
    if (word == "left" || word == "right") {
      horizontal_ = word == "left" ? Align::Start : Align::End;
    } else if (word == "top" || word == "bottom") {
      vertical_ = word == "top" ? Align::Start : Align::End;
    } else if (word != "center") {
      layout.Fail("textAlign takes left, right, top, bottom and center, not " + word);
    }
  }
}

void Text::SetText(std::string_view text) {
  // Without this the next change of language would replace the text with the old id's wording.
  textId_.reset();
  Show(text);
}

void Text::SetTextId(int id) {
  textId_ = id;
  Show(Localisation::Instance().Translate(id));
}

void Text::OnLanguageChanged() {
  if (textId_) SetTextId(*textId_);
  // Needed even if the wording stays the same, because the language is part of the `Face` that the
  // letters were shaped with.
  Invalidate();
}

void Text::Show(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void Text::Invalidate() {
  setting_.reset();
  const auto& [width, height] = GetNode().GetBox().size;
  // If the box gives both sides, the text cannot change the node's size and the layout can stay.
  if (!width || !height) GetNode().InvalidateLayout();
}

void Text::SetColor(Color color) {
  // The colour is baked into the line artworks, while alpha is applied in `OnDraw`. So a fade
  // keeps the artworks, and a new colour drops them but not the line breaks.
  if (setting_ != nullptr && color.WithAlpha(1) != color_.WithAlpha(1)) setting_->artworks.clear();
  color_ = color;
}

float Text::ShownFontSize() const { return Fitted().paragraphs.fontSize; }
int Text::LineCount() const { return static_cast<int>(Fitted().paragraphs.lines.size()); }
bool Text::IsCut() const { return !Fitted().paragraphs.fits; }

Text::Setting& Text::Shaped() const {
  if (setting_ == nullptr) {
    const Face face{Localisation::Instance().Language(), serif_, bold_};
    setting_ = std::make_unique<Setting>(Setting{face, Shape(text_, face, rich_)});
  }
  return *setting_;
}

Text::Setting& Text::Fitted() const {
  Vec2 room = GetNode().Size() / PixelLength(GetNode());
  for (const int axis : {0, 1}) {
    // Off the canvas a side of 0 means no limit. On the canvas it is a real size of nothing.
    if (!GetNode().IsOnCanvas() && room[axis] == 0) room[axis] = kUnlimited;
  }
  Setting& setting = Shaped();
  // `room` starts empty, so the first call always fits. The artworks were cut at the old breaks
  // and font size, so they go too.
  if (setting.room != room) {
    setting.room = room;
    setting.paragraphs = Fit(setting.letters, room, fontSize_, minFontSize_, wrap_);
    setting.artworks.clear();
  }
  return setting;
}

Vec2 Text::Measure(float width) const {
  const Vec2 room{width / PixelLength(GetNode()), kUnlimited};
  // Fits without storing the result, so that measuring leaves the lines for the node's real size
  // alone. Rounding up happens in canvas pixels, before the conversion to the node's units.
  return glm::ceil(Fit(Shaped().letters, room, fontSize_, minFontSize_, wrap_).size) * PixelLength(GetNode());
}

Vec2 Text::LineOrigin(const Setting& setting, size_t line) const {
  const Paragraphs& set = setting.paragraphs;
  // Line widths are for a font size of 1, hence the factor. `StartOf` counts downwards here while
  // y runs up, hence the minus: a block of 80 at the top of a room of 200 starts at y = 100.
  return {StartOf(set.lines[line].width * set.fontSize, setting.room->x, horizontal_),
          -StartOf(set.size.y, setting.room->y, vertical_) - line * kLineHeight * set.fontSize};
}

void Text::OnDraw(Painter& painter) const {
  if (text_.empty() || color_.a <= 0) return;
  Setting& setting = Fitted();
  const Paragraphs& set = setting.paragraphs;
  setting.artworks.resize(set.lines.size());
  painter.Concatenate({{PixelLength(GetNode()), 0}, {0, PixelLength(GetNode())}});

  for (size_t i = 0; i < set.lines.size(); ++i) {
    const Line& line = set.lines[i];
    // An empty line has nothing to draw but still takes its height, as `LineOrigin` goes by index.
    if (line.begin == line.end) continue;
    auto& artwork = setting.artworks[i];
    if (artwork == nullptr) {
      artwork =
          std::make_shared<TextLine>(std::span(setting.letters).subspan(line.begin, line.end - line.begin),
                                     TextLine::Style{setting.face, set.fontSize, color_, outline_, outlineColor_});
    }
    const Vec2 origin = LineOrigin(setting, i);
    const Rect rect{origin + artwork->Bounds().min, origin + artwork->Bounds().max};
    // Tested before `Prepare`, so that a line out of sight costs no raster.
    if (!painter.IsVisible(rect)) continue;
    if (const Raster* raster = painter.Prepare(*artwork, rect.Size())) {
      painter.DrawRect(rect, {raster, kWhite.WithAlpha(color_.a)});
    }
  }
}

Rect Text::CaretRect(size_t offset) const {
  const Setting& setting = Fitted();
  const Paragraphs& set = setting.paragraphs;
  // The first letter at or after the offset. An offset inside a tag moves on to the next letter,
  // and one past the end stands after the last.
  size_t letter = 0;
  while (letter < setting.letters.size() && setting.letters[letter].offset < offset) ++letter;
  // A caret exactly at a break belongs to the later line. `Fit` makes at least one line even for
  // an empty text, so the index is valid.
  size_t line = 0;
  while (line + 1 < set.lines.size() && set.lines[line + 1].begin <= letter) ++line;

  Vec2 top = LineOrigin(setting, line);
  for (size_t i = set.lines[line].begin; i < letter; ++i) top.x += setting.letters[i].advance * set.fontSize;
  return {(top - Vec2{0, kLineHeight * set.fontSize}) * PixelLength(GetNode()), top * PixelLength(GetNode())};
}

size_t Text::OffsetAt(Vec2 point) const {
  const Setting& setting = Fitted();
  const Paragraphs& set = setting.paragraphs;
  point /= PixelLength(GetNode());
  // A point above the text falls to the first line, and one below it to the last.
  size_t line = 0;
  while (line + 1 < set.lines.size() && point.y < LineOrigin(setting, line + 1).y) ++line;

  float x = LineOrigin(setting, line).x;
  size_t letter = set.lines[line].begin;
  for (; letter < set.lines[line].end; ++letter) {
    const float advance = setting.letters[letter].advance * set.fontSize;
    // The middle of a letter decides: for one from 10 to 30, a point at 19 puts the caret before
    // it and one at 21 after it.
    if (point.x < x + advance / 2) break;
    x += advance;
  }
  return letter < setting.letters.size() ? setting.letters[letter].offset : text_.size();
}

}  // namespace Engine
