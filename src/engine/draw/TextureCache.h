#pragma once

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/device/Graphics.h"

namespace Engine {

/// Something that can be turned into pixels at any size, and never changes: a picture or a line of text. It is always
/// owned by a `shared_ptr`, so that the cache can take a share of one that it is handed by reference.
class Artwork : public std::enable_shared_from_this<Artwork> {
 public:
  virtual ~Artwork() = default;
  virtual Bitmap Rasterise(PixelSize size) const = 0;
};

/// An artwork at one size.
struct Raster {
  std::unique_ptr<Texture> texture;
  PixelSize size{};
  int64_t lastFrame = 0;
  /// Only screenshots have asked for it.
  bool forScreenshots = false;
};

/// Keeps artworks ready at the sizes they are shown at. Over its budget, those that were not shown for longest go. A
/// raster that only screenshots asked for goes at the end of the first screenshot that does not show it, so that
/// screenshots, which want every size exactly, neither fill the cache nor keep what has left the screen.
class TextureCache {
 public:
  static constexpr size_t kBudgetBytes = 40 << 20;

  /// With `Thrifty`, an artwork whose size is changing borrows a raster of another size until it comes to rest.
  enum class Sizing { Thrifty, Exact };

  void BeginFrame(Sizing sizing);
  /// Valid until `EndFrame`.
  const Raster& Get(const Artwork& artwork, Vec2 shownSize);
  void EndFrame();
  void Clear();

  size_t Bytes() const { return bytes_; }
  /// How many rasters were ever made.
  int64_t RasterisedCount() const { return rasterised_; }

 private:
  struct Entry {
    std::shared_ptr<const Artwork> artwork;
    std::list<Raster> rasters;
    /// The sizes that it had no raster for, in the frame `missFrame` and in the one before.
    std::vector<Vec2> misses;
    std::vector<Vec2> earlierMisses;
    int64_t missFrame = 0;
  };

  Raster& Choose(Entry& entry, Vec2 shownSize);
  bool HasComeToRest(Entry& entry, Vec2 shownSize) const;
  Raster& Make(Entry& entry, PixelSize size);
  int64_t OldestFrameWithinBudget() const;

  std::unordered_map<const Artwork*, Entry> entries_;
  Sizing sizing_ = Sizing::Thrifty;
  int64_t frame_ = 0;
  int64_t rasterised_ = 0;
  size_t bytes_ = 0;
};

}  // namespace Engine
