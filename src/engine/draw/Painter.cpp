/*
 * Turns the node tree into batches of textured quads, once for each frame. Render arranges the
 * canvases, Collect walks the tree and records drawing components with their inherited transform,
 * clip, alpha and order, and SortItems decides their sequence. Each component's OnDraw then calls
 * back into the drawing methods, which work on the shared `state_` and end in Add. That state is
 * set for one item at a time, so the drawing methods mean something only during OnDraw.
 */
#include "engine/draw/Painter.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace Engine {
namespace {

constexpr float kFaintestAlpha = 0.5f / 255;
/// In pixels. What reaches further has gone astray, and would overflow the device's integers.
constexpr float kFurthest = 30000;
/// A drawing key holds an item's order above its index, with the order's sign flipped so that keys sort as orders do.
constexpr int kOrderShift = 32;
constexpr uint64_t kIndexMask = (uint64_t{1} << kOrderShift) - 1;
constexpr uint32_t kOrderSignBit = uint32_t{1} << 31;

/// In the order of a `Quad`, for y running up.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}, rect.min};
}

std::array<Vec2, 4> UvsOf(const Rect& uv) {
  return {uv.min, Vec2{uv.max.x, uv.min.y}, uv.max, Vec2{uv.min.x, uv.max.y}};
}

std::array<Vec2, 4> Mapped(const Transform& transform, std::array<Vec2, 4> points) {
  for (Vec2& point : points) point = transform.Apply(point);
  return points;
}

Rect BoundsOf(const std::array<Vec2, 4>& points) {
  return {glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3])),
          glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3]))};
}

/// Halves always go the same way, even after a rounding error, so that neighbours agree.
Vec2 Snap(Vec2 point) { return glm::floor(point + 0.51f); }

Rect PixelBounds(const Node& node, const Transform& transform) {
  const Vec2 half = node.Size() / 2.0f;
  // For a turned node this is the upright box around it, so its clip or hole is larger than the
  // node.
  const Rect bounds = BoundsOf(Mapped(transform, CornersOf({-half, half})));
  return {Snap(bounds.min), Snap(bounds.max)};
}

}  // namespace

float PixelLength(const Node& node) { return node.IsOnCanvas() ? 1 : 1 / kPixelsPerUnit; }

void Painter::DrawFrame() {
  Render(TextureCache::Sizing::Thrifty);
  Graphics::Instance().Present();
}

Bitmap Painter::Screenshot() {
  Render(TextureCache::Sizing::Exact);
  return Graphics::Instance().Capture();
}

bool Painter::SaveScreenshot(const std::filesystem::path& file) {
  return Graphics::Instance().SavePng(Screenshot(), file);
}

void Painter::Render(TextureCache::Sizing sizing) {
  Stage& stage = Stage::Instance();
  stage.ArrangeCanvases();

  const Vec2 frame = Graphics::Instance().FrameSize();
  const Vec2 scale = frame / kCanvasSize * kPixelsPerUnit;
  // World y runs up from the centre and frame y runs down from the top, hence the negative scale
  // and the origin at half the frame.
  worldToFrame_ = {{scale.x, 0}, {0, -scale.y}, frame / 2.0f};
  // Only the direction is mapped, without the origin, so that the shift can be added to a finished
  // transform.
  cameraShift_ = worldToFrame_.Direction(-stage.CameraPosition());

  items_.clear();
  batches_.clear();
  quads_.clear();
  if (IsShown(stage.Root(), 1)) Collect(stage.Root(), {.transform = worldToFrame_, .clip = {{}, frame}});
  SortItems();

  textures_.BeginFrame(sizing);
  for (const uint64_t key : drawingOrder_) Draw(items_[key & kIndexMask]);
  // Batches hold plain pointers to textures from the cache, so they are rendered before it ends
  // its frame.
  Graphics::Instance().Render(batches_, quads_);
  textures_.EndFrame();
}

void Painter::Collect(const Node& node, const State& outer) {
  State state{.transform = outer.transform * node.LocalTransform(),
              .clip = outer.clip,
              .alpha = outer.alpha * node.Alpha(),
              .order = node.Order().value_or(outer.order)};
  // Kept apart from `state.transform`, which the children inherit: they add the shift themselves
  // and would otherwise be moved twice.
  const Transform own = WithCamera(node, state.transform);
  for (const auto& component : node.Components()) {
    if (component->Has(Component::kDraw) && component->IsRunning()) {
      items_.push_back({component.get(), {own, state.clip, state.alpha, state.order}});
    }
  }
  if (node.ChildCount() == 0) return;

  // Narrowed after the node's own components were recorded, so a clipping node cuts its children
  // but not itself.
  if (node.Clips()) state.clip = state.clip.Intersection(PixelBounds(node, own));
  if (state.clip.IsEmpty()) return;
  for (int i = 0; i < node.ChildCount(); ++i) {
    // Checked before the call, as a crowded scene holds many hidden nodes.
    const Node& child = node.Child(i);
    if (IsShown(child, state.alpha)) Collect(child, state);
  }
}

bool Painter::IsShown(const Node& node, float outerAlpha) {
  // A hidden node hides its whole subtree. Alphas multiply on the way down: 0.04 inside 0.04 gives
  // 0.0016, below the limit of about 0.00196.
  return node.IsActive() && !(outerAlpha * node.Alpha() < kFaintestAlpha);
}

void Painter::SortItems() {
  drawingOrder_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    // Flipping the sign bit makes unsigned keys sort like signed orders: -1 becomes 0x7FFFFFFF, 0
    // becomes 0x80000000 and 1 becomes 0x80000001.
    const uint64_t rank = static_cast<uint32_t>(items_[i].state.order) ^ kOrderSignBit;
    drawingOrder_.push_back(rank << kOrderShift | i);
  }
  // Whole keys sort faster than a stable sort of the items, and their indices keep equals in tree order.
  if (!std::is_sorted(drawingOrder_.begin(), drawingOrder_.end()))
    std::sort(drawingOrder_.begin(), drawingOrder_.end());
}

void Painter::Draw(const Item& item) {
  // A fresh copy for each item, so that what Concatenate changes ends with this OnDraw.
  state_ = item.state;
  item.component->OnDraw(*this);
}

Transform Painter::WithCamera(const Node& node, Transform transform) const {
  if (!node.IsOnCanvas()) transform.origin += cameraShift_;
  return transform;
}

bool Painter::IsUpright() const { return state_.transform.x.y == 0 && state_.transform.y.x == 0; }

bool Painter::IsVisible(const Rect& rect) const {
  // Tests the box around the mapped corners, so a turned shape just outside the clip may still
  // count as visible.
  return !BoundsOf(Mapped(state_.transform, CornersOf(rect))).Intersection(state_.clip).IsEmpty();
}

const Raster* Painter::Prepare(const Artwork& artwork, Vec2 size) {
  // The lengths of the axes give the scale even when the node is turned or flipped.
  const Vec2 pixels = size * Vec2{glm::length(state_.transform.x), glm::length(state_.transform.y)};
  // Written as a negation so that NaN is turned away too.
  if (!(pixels.x > 0 && pixels.y > 0)) return nullptr;
  // Nudged like `Snap`, so that the raster has the size of the rectangle that shows it.
  const Raster& raster = textures_.Get(artwork, pixels + 0.01f);
  return raster.texture != nullptr ? &raster : nullptr;
}

void Painter::DrawRect(const Rect& rect, const Brush& brush, const Rect& uv) {
  std::array<Vec2, 4> corners = Mapped(state_.transform, CornersOf(rect));
  if (IsUpright()) {
    // Its size must not depend on where it is: a texture of that size is then copied pixel for pixel.
    const Vec2 diagonal = corners[2] - corners[0];
    const Vec2 first = Snap(corners[0]);
    // Position and size are snapped separately. From 10.3 with a width of 20.4 this gives 10 to
    // 30, where DrawTile gives 10 to 31. The sign keeps a flipped rectangle flipped.
    corners = UvsOf({first, first + Snap(glm::abs(diagonal)) * glm::sign(diagonal)});
  }
  Add(corners, UvsOf(uv), brush);
}

void Painter::DrawTile(const Rect& rect, const Brush& brush, const Rect& uv) {
  std::array<Vec2, 4> corners = Mapped(state_.transform, CornersOf(rect));
  // Each corner is snapped alone, so tiles that share an edge land on the same pixel, though their
  // sizes may vary by one.
  if (IsUpright()) corners = UvsOf({Snap(corners[0]), Snap(corners[2])});
  Add(corners, UvsOf(uv), brush);
}

void Painter::DrawQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Brush& brush) {
  Add(Mapped(state_.transform, corners), uvs, brush);
}

void Painter::DrawAround(const Node& hole, const std::function<void()>& draw) {
  const Rect all = state_.clip;
  const Rect gap = PixelBounds(hole, WithCamera(hole, worldToFrame_ * hole.WorldTransform()));
  // The bands above and below take the full width, and those at the sides only the gap's height.
  // They don't overlap, so translucent content is not blended twice.
  for (const Rect& side :
       {Rect{all.min, {all.max.x, gap.min.y}}, Rect{{all.min.x, gap.max.y}, all.max},
        Rect{{all.min.x, gap.min.y}, {gap.min.x, gap.max.y}}, Rect{{gap.max.x, gap.min.y}, {all.max.x, gap.max.y}}}) {
    // `draw` runs once for each side with only the clip changed, so it must leave the transform as
    // it found it.
    state_.clip = all.Intersection(side);
    draw();
  }
  state_.clip = all;
}

void Painter::Add(const std::array<Vec2, 4>& pixels, const std::array<Vec2, 4>& uvs, const Brush& brush) {
  const Pixel color = Pixel::From(brush.color.WithAlpha(brush.color.a * state_.alpha));
  const Rect bounds = BoundsOf(pixels);
  if (color.a == 0 || bounds.Intersection(state_.clip).IsEmpty()) return;
  // NaN fails these comparisons as well, so such a quad is dropped.
  if (!(bounds.Size().x < kFurthest && bounds.Size().y < kFurthest)) return;

  const Texture* texture = brush.raster != nullptr ? brush.raster->texture.get() : nullptr;
  // Only the last batch can be joined, which keeps the drawing order: textures A, B, A make three
  // batches. A batch stores just a count, so its quads must follow those of the batch before.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != brush.blend ||
      batches_.back().clip != state_.clip) {
    batches_.push_back({texture, brush.blend, state_.clip});
  }
  ++batches_.back().count;
  Quad& quad = quads_.emplace_back();
  for (size_t i = 0; i < quad.size(); ++i) quad[i] = {pixels[i], color, uvs[i]};
}

}  // namespace Engine
