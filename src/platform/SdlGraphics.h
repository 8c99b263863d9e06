#pragma once

#include <memory>
#include <vector>

#include "engine/device/Graphics.h"
#include "platform/SoftwareFrame.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

/// Draws through SDL's renderer: into the largest centred 9:16 part of a window, or without one into 540 x 960 pixels
/// of memory. Throws `std::runtime_error` when SDL can do neither.
class SdlGraphics final : public Engine::Graphics {
 public:
  explicit SdlGraphics(SDL_Window* window = nullptr);

  Engine::PixelSize FrameSize() const override;
  std::unique_ptr<Engine::Texture> Upload(const Engine::Bitmap& bitmap) override;
  void Render(std::span<const Engine::Batch> batches, std::span<const Engine::Quad> quads) override;
  Engine::Bitmap Capture() override;
  void Present() override;

  std::optional<Engine::Bitmap> Decode(std::string_view bytes) const override;
  std::optional<Engine::Bitmap> RasteriseSvg(std::string_view text) const override;
  bool SavePng(const Engine::Bitmap& bitmap, const std::filesystem::path& file) const override;

 private:
  Engine::PixelSize OutputSize() const;
  void Clear();
  void DrawTriangles(const Engine::Batch& batch, std::span<const Engine::Quad> quads);
  void RenderInSoftware(std::span<const Engine::Batch> batches, std::span<const Engine::Quad> quads);

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> memory_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  bool inSoftware_ = true;
  std::vector<int> indices_;

  // Without a graphics card but with a window the frame is drawn here, and SDL only shows it.
  SoftwareFrame softwareFrame_;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> frameTexture_;
  Engine::PixelSize frameTextureSize_{};
};

}  // namespace Platform
