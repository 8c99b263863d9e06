/*
 * Measures and draws characters with SDL_ttf, in fonts that fontconfig finds. Advance and
 * Rasterise both go through Open, which keeps one Font for a face. A Font remembers its advances,
 * while the drawn glyphs are kept in SdlFonts until together they grow too large. Measuring and
 * drawing share one TTF_Font and resize it as they need, so the size has to be set before either.
 */
#include "platform/SdlFonts.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace Platform {

using Engine::Face;
using Engine::Glyph;
using Engine::SystemLanguage;

namespace {

/// Characters are measured this large, so that whole pixels are exact enough for every size.
constexpr int kMeasuringSize = 1000;
/// Font sizes are told to SDL_ttf in such parts of a pixel.
constexpr int kSizeSteps = 4;
constexpr int kPointsPerInch = 72;
constexpr float kLargestSize = 500;
constexpr size_t kMostGlyphBytes = 4 << 20;

std::string FamilyOf(Face face) {
  const std::string family = face.serif ? "Noto Serif CJK " : "Noto Sans CJK ";
  switch (face.language) {
    case SystemLanguage::Korean: return family + "KR";
    case SystemLanguage::ChineseSimplified: return family + "SC";
    case SystemLanguage::ChineseTraditional: return family + "TC";
    default: return family + "JP";
  }
}

TTF_Font* OpenBestMatch(Face face) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const std::string name = FamilyOf(face) + (face.bold ? ":bold" : ":regular");
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

  FcChar8* file = nullptr;
  int index = 0;
  TTF_Font* font = nullptr;
  if (match != nullptr && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The index picks the face inside a collection file. The path belongs to `match`, so the font
    // is opened while that is alive.
    font = TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index);
  }
  // Fontconfig answers with the nearest font it has, so another family can be opened without an
  // error; this throws when nothing opens.
  if (font == nullptr) throw std::runtime_error("Cannot open the font " + FamilyOf(face) + " (fonts-noto-cjk)");
  return font;
}

}  // namespace

/// One open face.
class SdlFonts::Font {
 public:
  explicit Font(Face face) : font_(OpenBestMatch(face), TTF_CloseFont) {
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
  }

  float Advance(char32_t character) {
    const auto [found, isNew] = advances_.try_emplace(character);
    // Measured at 1000 pixels and divided by 1000, an advance is in parts of the font size: 500
    // pixels give 0.5, which is 12 at size 24.
    if (isNew) {
      Resize(kMeasuringSize * kSizeSteps, 1);
      int advance = 0;
      TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
      found->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return found->second;
  }

  Glyph Rasterise(char32_t character, int steps) {
    Resize(steps, Glyph::kColumnsPerPixel);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font_.get(), character, &left, nullptr, nullptr, &top, nullptr);
    // A shaded surface has one byte to a pixel, which is its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font_.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (surface == nullptr) return {};

    Glyph glyph{{std::min(left, 0), -std::max(top, TTF_FontAscent(font_.get()))}, {surface->w, surface->h}};
    glyph.coverage.reserve(surface->w * surface->h);
    for (int y = 0; y < surface->h; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      glyph.coverage.insert(glyph.coverage.end(), row, row + surface->w);
    }
    return glyph;
  }

 private:
  void Resize(int steps, int columnsPerPixel) {
    if (std::exchange(size_, {steps, columnsPerPixel}) == std::pair(steps, columnsPerPixel)) return;
    // SDL_ttf takes points and dots per inch, so 18 dpi turns a step into a quarter of a pixel: 96
    // steps * 18 / 72 = 24 pixels. Only the horizontal resolution is multiplied, which widens the
    // glyph and leaves its height.
    constexpr int kDpi = kPointsPerInch / kSizeSteps;
    TTF_SetFontSizeDPI(font_.get(), steps, kDpi * columnsPerPixel, kDpi);
  }

  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_;
  std::pair<int, int> size_;
  std::unordered_map<char32_t, float> advances_;
};

SdlFonts::SdlFonts() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
  // The fonts must be closed before TTF_Quit; left to the map's own destructor they would be
  // closed after it.
  fonts_.clear();
  TTF_Quit();
}

SdlFonts::Font& SdlFonts::Open(Face face) {
  std::unique_ptr<Font>& font = fonts_[face];
  if (font == nullptr) font = std::make_unique<Font>(face);
  return *font;
}

float SdlFonts::Advance(Face face, char32_t character) { return Open(face).Advance(character); }

const Glyph& SdlFonts::Rasterise(Face face, char32_t character, float fontSize) {
  // Emptying comes before the lookup, so the glyph returned now is not among those thrown away. A
  // later call may clear the map, so the reference must not be kept across calls.
  if (glyphBytes_ > kMostGlyphBytes) {
    glyphs_.clear();
    glyphBytes_ = 0;
  }
  // Sizes that round to the same quarter share a glyph: 12.3 becomes 49 steps and is drawn at
  // 12.25 pixels.
  const int steps = std::lround(std::clamp(fontSize, 1.0f, kLargestSize) * kSizeSteps);
  const auto [found, isNew] = glyphs_.try_emplace({face, steps, character});
  if (isNew) {
    found->second = Open(face).Rasterise(character, steps);
    glyphBytes_ += sizeof(*found) + found->second.coverage.size();
  }
  return found->second;
}

}  // namespace Platform

#ifdef __SANITIZE_ADDRESS__
// Fontconfig loses a few bytes, once, while it reads the system's configuration.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
