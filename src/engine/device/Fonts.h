#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Service.h"
#include "engine/device/Bitmap.h"
#include "engine/device/System.h"

namespace Engine {

/// A typeface. The language decides the regional forms of the characters that several languages share.
struct Face {
  SystemLanguage language = SystemLanguage::English;
  bool serif = false;
  bool bold = false;

  auto operator<=>(const Face&) const = default;
};

/// How much of each pixel a character covers.
struct Glyph {
  /// A glyph has this many columns to a pixel, so that it can be placed between two.
  static constexpr int kColumnsPerPixel = 4;

  /// From the pen on the baseline to its top left corner, in columns and rows.
  PixelSize offset{};
  PixelSize size{};
  std::vector<uint8_t> coverage;
};

/// The installed typefaces.
class Fonts : public Service<Fonts> {
 public:
  virtual ~Fonts() = default;

  /// How far a character moves the pen, at a font size of 1. Rasterises nothing.
  virtual float Advance(Face face, char32_t character) = 0;
  /// Valid until the next call.
  virtual const Glyph& Rasterise(Face face, char32_t character, float fontSize) = 0;
};

}  // namespace Engine
