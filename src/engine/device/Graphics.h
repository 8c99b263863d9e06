#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/Service.h"
#include "engine/device/Bitmap.h"

namespace Engine {

/// A bitmap that the graphics device holds ready for drawing.
class Texture {
 public:
  virtual ~Texture() = default;
};

enum class Blend : uint8_t { Normal, Additive };

struct Vertex {
  /// In pixels of the frame, from its top left corner.
  Vec2 position;
  Pixel color;
  /// From (0, 0) at the texture's top left corner to (1, 1).
  Vec2 uv;
};

/// Top left, top right, bottom right, bottom left, as the picture sees them. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// Consecutive quads that are drawn alike.
struct Batch {
  /// Null for plain colour.
  const Texture* texture = nullptr;
  Blend blend = Blend::Normal;
  /// In whole pixels of the frame.
  Rect clip;
  size_t count = 0;
};

/// The screen, and the readers of picture files.
class Graphics : public Service<Graphics> {
 public:
  virtual ~Graphics() = default;

  /// The pixels that the canvas covers at present.
  virtual PixelSize FrameSize() const = 0;
  virtual std::unique_ptr<Texture> Upload(const Bitmap& bitmap) = 0;
  /// Draws a whole frame on black. Each batch takes the next of the quads.
  virtual void Render(std::span<const Batch> batches, std::span<const Quad> quads) = 0;
  /// The frame just rendered, before it is presented.
  virtual Bitmap Capture() = 0;
  virtual void Present() = 0;

  /// Reads a PNG or JPEG file.
  virtual std::optional<Bitmap> Decode(std::string_view bytes) const = 0;
  /// Draws an SVG file at the width and height that it states.
  virtual std::optional<Bitmap> RasteriseSvg(std::string_view text) const = 0;
  virtual bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) const = 0;
};

}  // namespace Engine
