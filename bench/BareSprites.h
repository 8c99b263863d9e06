#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Bench {

/// The thousand sprites that the game's drawing is measured against: how many, which pictures and where.
constexpr int kSprites = 1000;
constexpr int kPictures = 50;
/// In pixels of the screen, which has half the canvas's.
constexpr int kSpriteSide = 48;

std::string PictureOf(int sprite);
/// In world units, always on the screen.
Engine::Vec2 PlaceOf(int sprite, int frame);

/// The yardstick: the thousand sprites drawn by SDL's own software renderer, with nothing of the game's between. It
/// takes its pictures from the game's, which must be loaded.
class BareSdlSprites {
 public:
  BareSdlSprites();
  ~BareSdlSprites();
  BareSdlSprites(const BareSdlSprites&) = delete;
  BareSdlSprites& operator=(const BareSdlSprites&) = delete;

  /// Each frame moves every sprite a little.
  void DrawFrame();

 private:
  SDL_Surface* screen_;
  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> textures_;
  int frame_ = 0;
};

}  // namespace Bench
