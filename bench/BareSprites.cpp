/*
 * Draws a thousand moving sprites with plain SDL into a surface in memory. The constructor turns
 * the game's pictures into textures once, and each frame then only clears, copies and presents.
 */
#include "BareSprites.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/draw/Picture.h"

namespace Bench {

using namespace Engine;

std::string PictureOf(int sprite) { return fmt::format("FaceIcon/ICon{}", 1 + sprite % kPictures); }

// The remainders wrap each sprite round within x from -2.5 to 2.49 and y from -4.5 to 4.49. Sprite
// 20 at frame 5 gives 745 % 500 = 245, so x = -0.05.
Vec2 PlaceOf(int sprite, int frame) {
  return {(sprite * 37 + frame) % 500 / 100.0f - 2.5f, (sprite * 91 + frame) % 900 / 100.0f - 4.5f};
}

BareSdlSprites::BareSdlSprites()
    : screen_(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(screen_)) {
  for (int i = 0; i < kPictures; ++i) {
    Bitmap bitmap = Pictures::Instance().Find(PictureOf(i))->Rasterise(PixelSize(kSpriteSide));
    // The surface borrows the bitmap's pixels, so the bitmap must live until the texture has
    // copied them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), kSpriteSide, kSpriteSide, 32,
                                                              4 * kSpriteSide, SDL_PIXELFORMAT_RGBA32);
    textures_.push_back(SDL_CreateTextureFromSurface(renderer_, surface));
    SDL_FreeSurface(surface);
  }
}

BareSdlSprites::~BareSdlSprites() {
  // This frees the textures too, and comes first because the renderer draws into the surface.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(screen_);
}

void BareSdlSprites::DrawFrame() {
  ++frame_;
  SDL_RenderClear(renderer_);
  for (int i = 0; i < kSprites; ++i) {
    const PixelSize corner = PixelSize(WorldToCanvas(PlaceOf(i, frame_))) / 2 - kSpriteSide / 2;
    const SDL_Rect target{corner.x, corner.y, kSpriteSide, kSpriteSide};
    SDL_RenderCopy(renderer_, textures_[i % kPictures], nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace Bench
