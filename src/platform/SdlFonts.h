#pragma once

#include <map>
#include <memory>

#include "engine/device/Fonts.h"

namespace Platform {

/// Noto Sans and Serif CJK, found by fontconfig and drawn by SDL_ttf. A face is opened when it is first needed.
class SdlFonts final : public Engine::Fonts {
 public:
  SdlFonts();
  ~SdlFonts() override;

  float Advance(Engine::Face face, char32_t character) override;
  const Engine::Glyph& Rasterise(Engine::Face face, char32_t character, float fontSize) override;

 private:
  class Font;

  Font& Open(Engine::Face face);

  std::map<Engine::Face, std::unique_ptr<Font>> fonts_;
  std::map<std::tuple<Engine::Face, int, char32_t>, Engine::Glyph> glyphs_;
  size_t glyphBytes_ = 0;
};

}  // namespace Platform
