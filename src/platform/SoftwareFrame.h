#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/device/Graphics.h"

namespace Platform {

/// A texture for `SoftwareFrame`: pixels as 0xAARRGGBB, with alpha multiplied in.
struct SoftwareTexture final : Engine::Texture {
  explicit SoftwareTexture(const Engine::Bitmap& bitmap);

  Engine::PixelSize size;
  std::vector<uint32_t> pixels;
  bool isOpaque = true;
};

/// Draws quads into pixels in memory, without filtering. SDL's software renderer could too, but it is several times
/// slower for whatever is tinted, faded, stretched or turned, and in a battle that is nearly everything.
class SoftwareFrame {
 public:
  /// Draws a whole frame on black into memory of its own. The batches' textures are `SoftwareTexture`s.
  void Render(Engine::PixelSize size, std::span<const Engine::Batch> batches, std::span<const Engine::Quad> quads);
  /// The same into memory of the caller's, whose rows begin `pitch` pixels apart, so that a frame need not be copied.
  void Render(Engine::PixelSize size, std::span<const Engine::Batch> batches, std::span<const Engine::Quad> quads,
              uint32_t* pixels, int pitch);
  /// Those of the last frame drawn into memory of its own, as 0x??RRGGBB, row by row from the top.
  const uint32_t* Pixels() const { return own_.data(); }

 private:
  struct Pen;

  Pen PenFor(const Engine::Batch& batch) const;
  static uint32_t TintOf(const Engine::Batch& batch, const Engine::Quad& quad);

  /// Clears what the leading solid pictures that fill whole rows, as a battle's background does, do not cover.
  void ClearUncovered(std::span<const Engine::Batch> batches, std::span<const Engine::Quad> quads);
  void DrawUpright(const Pen& pen, const Engine::Quad& quad);
  /// A turned rectangle, row by row across the whole of it.
  void DrawParallelogram(const Pen& pen, const Engine::Quad& quad);
  void DrawTriangle(const Pen& pen, const Engine::Vertex& a, const Engine::Vertex& b, const Engine::Vertex& c);
  /// `count` pixels of a row. The first shows the texture at `texel`, and each next one `step` further.
  void DrawSpan(const Pen& pen, Engine::PixelSize first, int count, Engine::Vec2 texel, Engine::Vec2 step);
  /// `count` texels along a row from `texel`, each `step` further, which may stretch, shrink or turn the picture.
  const uint32_t* Sample(const SoftwareTexture& texture, int count, Engine::Vec2 texel, Engine::Vec2 step);
  /// The same in fixed point, where every texel of the row lies inside the texture.
  const uint32_t* SampleInside(const SoftwareTexture& texture, int count, glm::ivec2 at, glm::ivec2 stride);
  const uint32_t* SampleClamped(const SoftwareTexture& texture, int count, glm::ivec2 at, glm::ivec2 stride);

  Engine::PixelSize size_{};
  std::vector<uint32_t> own_;
  uint32_t* pixels_ = nullptr;
  int pitch_ = 0;
  std::vector<uint32_t> samples_;
  std::vector<bool> coveredRows_;
};

}  // namespace Platform
