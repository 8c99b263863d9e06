#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Service.h"
#include "engine/device/Graphics.h"
#include "engine/draw/TextureCache.h"

namespace Engine {

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// How long a canvas pixel is in a node's own coordinates.
float PixelLength(const Node& node);

/// What a shape is filled with.
struct Brush {
  /// Null for plain colour.
  const Raster* raster = nullptr;
  Color color;
  Blend blend = Blend::Normal;
};

/// Turns the stage into a frame: it visits the shown components in depth order and batches the quads they draw.
class Painter : public Service<Painter> {
 public:
  /// Draws the stage and shows it.
  void DrawFrame();
  /// Draws the stage into memory, with every picture at exactly the size shown.
  Bitmap Screenshot();
  bool SaveScreenshot(const std::filesystem::path& file);
  /// For when the device has lost its textures.
  void ForgetTextures() { textures_.Clear(); }
  const TextureCache& Textures() const { return textures_; }

  // For `Component::OnDraw`. Shapes are in the node's own coordinates, and get its alpha and its clip.
  /// `uv` counts from the texture's top left corner. An upright rectangle is moved onto whole pixels.
  void DrawRect(const Rect& rect, const Brush& brush, const Rect& uv = kWholeTexture);
  /// The same for one of several rectangles that must meet without a seam.
  void DrawTile(const Rect& rect, const Brush& brush, const Rect& uv);
  void DrawQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Brush& brush);

  /// The artwork's pixels for showing it at that size; null when there is nothing to show.
  const Raster* Prepare(const Artwork& artwork, Vec2 size);
  bool IsVisible(const Rect& rect) const;
  /// Changes the coordinates for the rest of this `OnDraw`.
  void Concatenate(const Transform& inner) { state_.transform = state_.transform * inner; }
  /// Calls `draw` so that it reaches everything but the upright rectangle around a node.
  void DrawAround(const Node& hole, const std::function<void()>& draw);

 private:
  struct State {
    /// To pixels of the frame.
    Transform transform;
    Rect clip;
    float alpha = 1;
    int order = 0;
  };
  struct Item {
    const Component* component;
    State state;
  };

  void Render(TextureCache::Sizing sizing);
  /// Adds the drawing components of a shown node and of those shown below it. `outer` is its parent's state.
  void Collect(const Node& node, const State& outer);
  static bool IsShown(const Node& node, float outerAlpha);
  /// Fills `drawingOrder_`.
  void SortItems();
  void Draw(const Item& item);
  Transform WithCamera(const Node& node, Transform transform) const;
  bool IsUpright() const;
  void Add(const std::array<Vec2, 4>& pixels, const std::array<Vec2, 4>& uvs, const Brush& brush);

  TextureCache textures_;
  Transform worldToFrame_;
  Vec2 cameraShift_{};
  State state_;
  /// In tree order.
  std::vector<Item> items_;
  /// The keys of the items, in the order they are drawn.
  std::vector<uint64_t> drawingOrder_;
  std::vector<Batch> batches_;
  std::vector<Quad> quads_;
};

}  // namespace Engine
