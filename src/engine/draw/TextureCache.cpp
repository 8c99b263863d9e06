/*
 * Keeps uploaded rasters of artworks, keyed by the artwork's address, and decides when a new size
 * is worth making. Each frame runs `BeginFrame`, any number of `Get` calls, then `EndFrame`. `Get`
 * stamps the raster it hands out with the frame number, and `EndFrame` evicts by those stamps.
 * `bytes_` must follow every raster made or dropped, since the budget rests on it.
 */
#include "engine/draw/TextureCache.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

constexpr float kLongestSide = 4096;
/// Bounds the search, for an artwork that has rested at many sizes.
constexpr size_t kMostRasters = 16;
/// How far a borrowed raster may be stretched, and how much room is made for an artwork that outgrows it.
constexpr float kMostStretch = 1.3f;
constexpr float kRestingTolerance = 0.005f;

// Rounds to the nearest pixel, 99.6 to 100, and never below 1, so that `Borrow` can divide by a
// raster's size.
PixelSize WholePixels(Vec2 size) { return PixelSize(glm::clamp(size + 0.5f, Vec2(1), Vec2(kLongestSide))); }
size_t BytesOf(PixelSize size) { return sizeof(Pixel) * size.x * size.y; }

/// The smallest raster that is large enough for that size.
Raster* Borrow(std::list<Raster>& rasters, PixelSize size) {
  Raster* best = nullptr;
  for (Raster& raster : rasters) {
    const Vec2 stretch = Vec2(size) / Vec2(raster.size);
    // A raster 100 wide serves widths up to 130.
    if (std::max(stretch.x, stretch.y) > kMostStretch) continue;
    if (best == nullptr || BytesOf(raster.size) < BytesOf(best->size)) best = &raster;
  }
  return best;
}

}  // namespace

void TextureCache::BeginFrame(Sizing sizing) {
  sizing_ = sizing;
  ++frame_;
}

const Raster& TextureCache::Get(const Artwork& artwork, Vec2 shownSize) {
  Entry& entry = entries_[&artwork];
  // The share keeps the artwork alive, so its address cannot pass to another artwork while the
  // entry exists.
  if (entry.artwork == nullptr) entry.artwork = artwork.shared_from_this();
  Raster& raster = Choose(entry, shownSize);
  raster.lastFrame = frame_;
  if (sizing_ == Sizing::Thrifty) raster.forScreenshots = false;
  return raster;
}

Raster& TextureCache::Choose(Entry& entry, Vec2 shownSize) {
  const PixelSize size = WholePixels(shownSize);
  for (Raster& raster : entry.rasters) {
    if (raster.size == size) return raster;
  }
  if (entry.rasters.empty()) return Make(entry, size);

  const bool wantsExact = sizing_ == Sizing::Exact || HasComeToRest(entry, shownSize);
  // Lets the count go one over the limit, which is what makes `EndFrame` trim the entry.
  if (wantsExact && entry.rasters.size() <= kMostRasters) return Make(entry, size);
  Raster* borrowed = Borrow(entry.rasters, size);
  // Made larger than needed to leave room for growth: at 100 it makes 130, which can then be
  // stretched to serve 169.
  return borrowed != nullptr ? *borrowed : Make(entry, WholePixels(shownSize * kMostStretch));
}

bool TextureCache::HasComeToRest(Entry& entry, Vec2 shownSize) const {
  if (entry.missFrame != frame_) {
    // Misses from before the previous frame say nothing about rest, so they are dropped, not moved
    // to `earlierMisses`.
    if (entry.missFrame != frame_ - 1) entry.misses.clear();
    entry.earlierMisses.swap(entry.misses);
    entry.misses.clear();
    entry.missFrame = frame_;
  }
  if (entry.misses.size() < kMostRasters) entry.misses.push_back(shownSize);
  // Compares sizes before rounding, so a slow change still counts as one: 100.0 and 100.1 round
  // alike but are not at rest.
  return std::any_of(entry.earlierMisses.begin(), entry.earlierMisses.end(),
                     [&](Vec2 earlier) { return glm::distance(earlier, shownSize) < kRestingTolerance; });
}

Raster& TextureCache::Make(Entry& entry, PixelSize size) {
  ++rasterised_;
  bytes_ += BytesOf(size);
  // A list, so that references handed out earlier in the frame survive the addition. `Get` sets
  // `lastFrame` afterwards.
  entry.rasters.push_back({.texture = Graphics::Instance().Upload(entry.artwork->Rasterise(size)),
                           .size = size,
                           .forScreenshots = sizing_ == Sizing::Exact});
  return entry.rasters.back();
}

int64_t TextureCache::OldestFrameWithinBudget() const {
  if (bytes_ <= kBudgetBytes) return 0;
  // Newest frame first. With a budget of 40 and 25, 10 and 10 used by frames 9, 8 and 7, the sum
  // passes 40 at 7, so 8 is the oldest kept.
  std::map<int64_t, size_t, std::greater<>> bytesByFrame;
  for (const auto& [artwork, entry] : entries_) {
    for (const Raster& raster : entry.rasters) bytesByFrame[raster.lastFrame] += BytesOf(raster.size);
  }
  size_t kept = 0;
  for (const auto& [frame, bytes] : bytesByFrame) {
    kept += bytes;
    if (kept > kBudgetBytes) return std::min(frame + 1, frame_);  // what is on the screen always stays
  }
  return 0;
}

void TextureCache::EndFrame() {
  const int64_t oldest = OldestFrameWithinBudget();
  const bool screenshot = sizing_ == Sizing::Exact;
  for (auto at = entries_.begin(); at != entries_.end();) {
    Entry& entry = at->second;
    // Only the cache's own share is left, so nobody can ask for this artwork again.
    const bool abandoned = entry.artwork.use_count() == 1;
    // An entry with too many sizes keeps just those shown in this frame, whatever the budget says.
    const int64_t keptSince = entry.rasters.size() > kMostRasters ? frame_ : oldest;
    entry.rasters.remove_if([&](const Raster& raster) {
      const bool goes = abandoned || raster.lastFrame < (raster.forScreenshots && screenshot ? frame_ : keptSince);
      if (goes) bytes_ -= BytesOf(raster.size);
      return goes;
    });
    // Dropping the entry also gives up its share of the artwork.
    at = entry.rasters.empty() ? entries_.erase(at) : std::next(at);
  }
}

void TextureCache::Clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace Engine
