/*
 * Draws batches of quads in a window or in memory, and decodes, captures and saves pictures. The
 * constructor settles inSoftware_ once, and that decides the path: on an accelerated renderer
 * Upload makes SDL textures and Render sends triangles to SDL, while in software Upload makes
 * SoftwareTextures and softwareFrame_ writes the pixels itself. Render first clears and places the
 * frame, and Present shows it. An SDL texture belongs to the renderer it was made with and must
 * not outlive it.
 */
#include "platform/SdlGraphics.h"

#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace Platform {

using Engine::Batch;
using Engine::Bitmap;
using Engine::Blend;
using Engine::Pixel;
using Engine::PixelSize;
using Engine::Quad;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vertex;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr PixelSize kMemorySize{540, 960};
constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_RGBA32;

struct SdlTexture final : Engine::Texture {
  ~SdlTexture() override { SDL_DestroyTexture(handle); }

  SDL_Texture* handle = nullptr;
};

int PitchOf(const Bitmap& bitmap) { return bitmap.size.x * static_cast<int>(sizeof(Pixel)); }

SDL_Rect ToSdl(Vec2 from, Vec2 to) {
  // Both edges are rounded and the size is taken from the results, so areas that touch still
  // touch: 0 to 10.6 becomes 0 to 11, and one that begins at 10.6 begins at 11.
  const PixelSize first(glm::floor(from + 0.5f));
  const PixelSize size = PixelSize(glm::floor(to + 0.5f)) - first;
  return {first.x, first.y, size.x, size.y};
}

SDL_BlendMode ToSdl(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

/// Straight into the bitmap, so that a large picture is held twice at most and not three times. Only a picture of
/// indexed colours or with a transparent colour takes a converted copy first, since its pixels alone do not say
/// what they show.
std::optional<Bitmap> TakeBitmap(SDL_Surface* loaded) {
  // Takes over the surface and frees it on every return. Null is allowed, so callers can pass a
  // failed load straight on.
  const Surface original(loaded, SDL_FreeSurface);
  if (original == nullptr) return std::nullopt;
  const bool needsConverting = SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) || SDL_HasColorKey(loaded) == SDL_TRUE;
  const Surface converted(needsConverting ? SDL_ConvertSurfaceFormat(loaded, kBitmapFormat, 0) : nullptr,
                          SDL_FreeSurface);
  const SDL_Surface* surface = converted != nullptr ? converted.get() : loaded;
  Bitmap bitmap({surface->w, surface->h});
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch, kBitmapFormat,
                        bitmap.pixels.data(), PitchOf(bitmap)) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

/// Without a graphics card, drawing in software starts sooner and is far smaller than an emulated OpenGL.
bool HasGraphicsCard() {
  // Looks for the device files of Linux graphics drivers, of NVIDIA's and of WSL. The error code
  // keeps exists() from throwing, and a path that cannot be checked counts as missing.
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidiactl", ignored) ||
         std::filesystem::exists("/dev/dxg", ignored);
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  if (HasGraphicsCard() || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return renderer;
  }
  // Wayland has no other way to show a frame than through OpenGL.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Window* window)
    : memory_(nullptr, SDL_FreeSurface),
      renderer_(nullptr, SDL_DestroyRenderer),
      frameTexture_(nullptr, SDL_DestroyTexture) {
  if (window != nullptr) {
    renderer_.reset(CreateRenderer(window));
  } else {
    memory_.reset(SDL_CreateRGBSurfaceWithFormat(0, kMemorySize.x, kMemorySize.y, 32, SDL_PIXELFORMAT_XRGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(memory_.get()));
  }
  SDL_RendererInfo info{};
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_.get(), &info) != 0) {
    throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
  }
  // Asked of the renderer rather than taken from the branch above, since a window may have got
  // either kind.
  inSoftware_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

PixelSize SdlGraphics::OutputSize() const {
  PixelSize size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

PixelSize SdlGraphics::FrameSize() const {
  // The smaller scale keeps the canvas's shape inside the output: an output 1.5 times as wide and
  // 1.2 times as high as the canvas gets a frame of 1.2 times the canvas. At least one pixel
  // remains each way, even for a tiny output.
  const Vec2 scale = Vec2(OutputSize()) / Engine::kCanvasSize;
  return glm::max(PixelSize(Engine::kCanvasSize * std::min(scale.x, scale.y) + 0.5f), PixelSize(1));
}

std::unique_ptr<Engine::Texture> SdlGraphics::Upload(const Bitmap& bitmap) {
  if (inSoftware_) return std::make_unique<SoftwareTexture>(bitmap);
  constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* handle =
      SDL_CreateTexture(renderer_.get(), kFormat, SDL_TEXTUREACCESS_STREAMING, bitmap.size.x, bitmap.size.y);
  if (handle == nullptr) return nullptr;
  auto texture = std::make_unique<SdlTexture>();
  // Handed over before the lock, so that a failed lock destroys the SDL texture on return.
  texture->handle = handle;

  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(handle, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_ConvertPixels(bitmap.size.x, bitmap.size.y, kBitmapFormat, bitmap.pixels.data(), PitchOf(bitmap), kFormat, pixels,
                    pitch);
  SDL_UnlockTexture(handle);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  return texture;
}

void SdlGraphics::Clear() {
  // The clip of the last batch outlives its frame and would cut this one.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  const PixelSize size = FrameSize();
  const PixelSize output = OutputSize();
  // A frame drawn in software covers all that it fills.
  if (!inSoftware_ || size != output) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
  }
  // Centres the frame: 540 pixels in an output 1000 wide leave 230 on either side. Clips and
  // vertices are then relative to the viewport.
  const PixelSize corner = (output - size) / 2;
  const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetViewport(renderer_.get(), &viewport);
}

void SdlGraphics::Render(std::span<const Batch> batches, std::span<const Quad> quads) {
  Clear();
  if (inSoftware_) return RenderInSoftware(batches, quads);
  Rect clip;
  // The batches take their quads from the front in turn, so their order and counts must match the
  // quads: counts 3 and 2 draw quads 0 to 2, then 3 and 4.
  for (const Batch& batch : batches) {
    if (batch.clip != clip) {
      clip = batch.clip;
      const SDL_Rect rect = ToSdl(clip.min, clip.max);
      SDL_RenderSetClipRect(renderer_.get(), &rect);
    }
    DrawTriangles(batch, quads.first(batch.count));
    quads = quads.subspan(batch.count);
  }
}

void SdlGraphics::RenderInSoftware(std::span<const Batch> batches, std::span<const Quad> quads) {
  const PixelSize size = FrameSize();
  // Without a window the frame fills the memory that the renderer draws into, and needs no texture of its own.
  if (memory_ != nullptr && size == PixelSize(memory_->w, memory_->h)) {
    softwareFrame_.Render(size, batches, quads, static_cast<uint32_t*>(memory_->pixels),
                          memory_->pitch / static_cast<int>(sizeof(uint32_t)));
    return;
  }
  // Remade when the frame changes size, or when the last attempt failed and left it null.
  if (frameTexture_ == nullptr || size != frameTextureSize_) {
    frameTexture_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    frameTextureSize_ = size;
  }
  // Straight into the texture: copying a frame there after drawing it cost as much as a tenth of the drawing.
  void* pixels = nullptr;
  int pitch = 0;
  if (frameTexture_ == nullptr || SDL_LockTexture(frameTexture_.get(), nullptr, &pixels, &pitch) != 0) {
    // Black rather than whatever the window held, which was not cleared for a frame that would cover it.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    return;
  }
  softwareFrame_.Render(size, batches, quads, static_cast<uint32_t*>(pixels),
                        pitch / static_cast<int>(sizeof(uint32_t)));
  SDL_UnlockTexture(frameTexture_.get());
  SDL_RenderCopy(renderer_.get(), frameTexture_.get(), nullptr, nullptr);
}

void SdlGraphics::DrawTriangles(const Batch& batch, std::span<const Quad> quads) {
  constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
  // The indices are kept and only added to, so a batch no larger than an earlier one builds none.
  // Quad 2 starts at vertex 8 and gives 8, 9, 10, 8, 10, 11.
  for (size_t quad = indices_.size() / kQuadIndices.size(); quad < quads.size(); ++quad) {
    for (const int index : kQuadIndices) indices_.push_back(static_cast<int>(quad * 4) + index);
  }
  SDL_Texture* texture = batch.texture != nullptr ? static_cast<const SdlTexture*>(batch.texture)->handle : nullptr;
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), ToSdl(batch.blend));
  }
  // A batch needs at least one quad, since its first vertex is the base from which SDL steps by
  // sizeof(Vertex) to positions, colours and texture coordinates.
  const Vertex& first = quads.front().front();
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                        static_cast<int>(quads.size() * 4), indices_.data(),
                        static_cast<int>(quads.size() * kQuadIndices.size()), sizeof(int));
}

// Call it before Present, after which SDL no longer promises what the target holds.
Bitmap SdlGraphics::Capture() {
  Bitmap bitmap(FrameSize());
  SDL_RenderReadPixels(renderer_.get(), nullptr, kBitmapFormat, bitmap.pixels.data(), PitchOf(bitmap));
  return bitmap;
}

void SdlGraphics::Present() { SDL_RenderPresent(renderer_.get()); }

std::optional<Bitmap> SdlGraphics::Decode(std::string_view bytes) const {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  // IMG_isPNG puts the stream back where it was, so the loader starts at the first byte. Whatever
  // is not PNG is tried as JPEG, and a failure arrives as null, which TakeBitmap turns into an
  // empty result.
  SDL_Surface* surface = IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
  SDL_RWclose(stream);
  return TakeBitmap(surface);
}

std::optional<Bitmap> SdlGraphics::RasteriseSvg(std::string_view text) const {
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (stream == nullptr) return std::nullopt;
  SDL_Surface* surface = IMG_LoadSVG_RW(stream);
  SDL_RWclose(stream);
  return TakeBitmap(surface);
}

bool SdlGraphics::SavePng(const Bitmap& bitmap, const std::filesystem::path& file) const {
  // The surface borrows the bitmap's pixels without copying or freeing them; SDL asks for a
  // pointer that is not const, though saving just reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                                           bitmap.size.y, 32, PitchOf(bitmap), kBitmapFormat),
                        SDL_FreeSurface);
  return surface != nullptr && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace Platform
