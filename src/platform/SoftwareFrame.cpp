#include "platform/SoftwareFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <immintrin.h>

namespace Platform {

using Engine::Batch;
using Engine::Bitmap;
using Engine::Blend;
using Engine::Pixel;
using Engine::PixelSize;
using Engine::Quad;
using Engine::Vec2;
using Engine::Vertex;

namespace {

// Several pixels at a time, in the compiler's portable vectors. For arithmetic they are split into blue with red and
// green with alpha, so that every byte has sixteen bits of room.
// Each width is spelled out, as the compiler takes a vector's size only from a constant.
template <int kCount>
struct Lanes;
template <>
struct Lanes<4> {
  using Pixels = uint32_t __attribute__((vector_size(16)));
  using Channels = uint16_t __attribute__((vector_size(16)));
  using SignedChannels = int16_t __attribute__((vector_size(16)));
};
template <>
struct Lanes<8> {
  using Pixels = uint32_t __attribute__((vector_size(32)));
  using Channels = uint16_t __attribute__((vector_size(32)));
  using SignedChannels = int16_t __attribute__((vector_size(32)));
};
using FourPixels = Lanes<4>::Pixels;
// As many as a processor's widest vectors of integers hold, where it has them; elsewhere two groups of four.
constexpr int kWide = 8;
constexpr int kNarrow = 4;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

/// `value` times `share` / 255, exact for the shares 0 and 255.
template <class Channels>
Channels Scaled(Channels value, Channels share) {
  return (value * share + 255) >> 8;
}

uint32_t Premultiplied(Pixel pixel) {
  const auto scaled = [alpha = uint32_t{pixel.a}](uint32_t channel) { return Scaled(channel, alpha); };
  return scaled(255) << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
}

template <int kCount>
[[gnu::always_inline]] inline typename Lanes<kCount>::Pixels Blended(typename Lanes<kCount>::Pixels source,
                                                                     typename Lanes<kCount>::Pixels tint,
                                                                     typename Lanes<kCount>::Pixels target) {
  using Pixels = typename Lanes<kCount>::Pixels;
  using Channels = typename Lanes<kCount>::Channels;
  using SignedChannels = typename Lanes<kCount>::SignedChannels;
  const auto blueAndRed = [](Pixels pixels) { return Channels(pixels) & 255; };
  const auto greenAndAlpha = [](Pixels pixels) { return Channels(pixels) >> 8; };
  const auto saturated = [](Channels sums) {
    const auto values = SignedChannels(sums);
    return Channels(values < 255 ? values : 255);
  };
  const Channels sourceBlueAndRed = Scaled(blueAndRed(source), blueAndRed(tint));
  const Channels sourceGreenAndAlpha = Scaled(greenAndAlpha(source), greenAndAlpha(tint));
  const Pixels alpha = Pixels(sourceGreenAndAlpha) >> 16;
  const Channels kept = 255 - Channels(alpha | alpha << 16);
  return Pixels(saturated(sourceBlueAndRed + Scaled(blueAndRed(target), kept)) |
                saturated(sourceGreenAndAlpha + Scaled(greenAndAlpha(target), kept)) << 8);
}

/// `kCount` pixels of a row. Most of a picture is either clear or solid, and neither needs arithmetic.
template <int kCount>
[[gnu::always_inline]] inline void BlendGroup(const uint32_t* source, uint32_t tint, uint32_t* target) {
  using Pixels = typename Lanes<kCount>::Pixels;
  constexpr uint64_t kTwoAlphas = 0xFF000000FF000000;
  uint64_t pairs[kCount / 2];
  std::memcpy(pairs, source, sizeof pairs);
  uint64_t any = 0;
  uint64_t all = ~uint64_t{0};
  for (const uint64_t pair : pairs) {
    any |= pair;
    all &= pair;
  }
  if (any == 0) return;
  Pixels pixels;
  std::memcpy(&pixels, source, sizeof pixels);
  if (tint != kOpaqueWhite || (all & kTwoAlphas) != kTwoAlphas) {
    Pixels under;
    std::memcpy(&under, target, sizeof under);
    pixels = Blended<kCount>(pixels, Pixels{} + tint, under);
  }
  std::memcpy(target, &pixels, sizeof pixels);
}

// A copy for processors with wider vectors, picked as the program starts, blends eight pixels in the time of four; the
// arithmetic is of integers, so the pixels are the same on every processor.
[[gnu::target_clones("avx2", "default")]] void BlendRow(const uint32_t* source, uint32_t tint, uint32_t* target,
                                                        int count) {
  int done = 0;
  for (; done + kWide <= count; done += kWide) BlendGroup<kWide>(source + done, tint, target + done);
  if (done + kNarrow <= count) {
    BlendGroup<kNarrow>(source + done, tint, target + done);
    done += kNarrow;
  }
  for (; done < count; ++done) {
    if (source[done] != 0) {
      target[done] = Blended<kNarrow>(FourPixels{source[done]}, FourPixels{} + tint, FourPixels{target[done]})[0];
    }
  }
}

/// Not turned, though it may be mirrored.
bool IsUpright(const Quad& quad) {
  const auto& [a, b, c, d] = quad;
  return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
         d.position.x == a.position.x;
}

/// The pixels that an upright quad covers, from the first to the one behind the last.
struct PixelBox {
  int left;
  int right;
  int top;
  int bottom;

  bool IsEmpty() const { return left == right || top == bottom; }
};

/// A turned or slanted rectangle, as every picture and particle is when turned. A triangle repeats a corner, which
/// this tells apart too.
bool IsParallelogram(const Quad& quad) {
  constexpr float kTolerance = 0.01f;
  const auto& [a, b, c, d] = quad;
  const Vec2 gap = a.position + c.position - b.position - d.position;
  return std::abs(gap.x) < kTolerance && std::abs(gap.y) < kTolerance && a.uv + c.uv == b.uv + d.uv &&
         b.position != c.position && c.position != d.position;
}

/// The side of a shape that an edge bounds on each row, as x = `x` + `slope` * (y - `y`).
struct Edge {
  float x;
  float y;
  float slope;

  float At(float row) const { return x + slope * (row - y); }
};

/// The first pixel whose centre is not before the edge. Shapes that share an edge thus share no pixel.
int FirstPixelFrom(float edge, int least, int most) {
  // Not `std::ceil`, which is a call of the library at every end of every row. The clamp keeps it from below zero,
  // where truncating would round the other way.
  const float clamped = std::clamp<float>(edge - 0.5f, static_cast<float>(std::max(least, 0)), most);
  const int whole = static_cast<int>(clamped);
  return whole + (static_cast<float>(whole) < clamped ? 1 : 0);
}

float EdgeAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

constexpr int kFractionBits = 16;

/// The texels at the first steps, eight at a time, along a row of the frame from the position `at` in the texture, in
/// fixed point, each `stride` further; answers how many it took. The compiler makes no such gathers of itself.
[[gnu::target("avx2")]] int GatherEights(const SoftwareTexture& texture, glm::ivec2 at, glm::ivec2 stride, int count,
                                         uint32_t* samples) {
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i x = _mm256_add_epi32(_mm256_set1_epi32(at.x), _mm256_mullo_epi32(steps, _mm256_set1_epi32(stride.x)));
  __m256i y = _mm256_add_epi32(_mm256_set1_epi32(at.y), _mm256_mullo_epi32(steps, _mm256_set1_epi32(stride.y)));
  const __m256i acrossEight = _mm256_set1_epi32(stride.x * kWide);
  const __m256i downEight = _mm256_set1_epi32(stride.y * kWide);
  const __m256i width = _mm256_set1_epi32(texture.size.x);
  const auto* pixels = reinterpret_cast<const int*>(texture.pixels.data());
  int done = 0;
  for (; done + kWide <= count; done += kWide) {
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(y, kFractionBits), width),
                                           _mm256_srai_epi32(x, kFractionBits));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(samples + done),
                        _mm256_i32gather_epi32(pixels, index, sizeof(uint32_t)));
    x = _mm256_add_epi32(x, acrossEight);
    y = _mm256_add_epi32(y, downEight);
  }
  return done;
}

/// The first texel of a row of `count` pixels that shows as many texels one for one from `texel` on, if it does; else
/// none. Not an optional position, which the compiler passes through memory in a way that stalls the processor.
const uint32_t* ShownOneForOne(const SoftwareTexture& texture, int count, Vec2 texel, Vec2 step) {
  constexpr float kUnstretched = 0.1f;  // texels of drift over a whole span
  if (step.y != 0) return nullptr;
  const Vec2 most = Vec2(texture.size) - 0.01f;
  const Vec2 start = glm::clamp(texel, Vec2{}, most);
  const float end = std::clamp(texel.x + step.x * static_cast<float>(count - 1), 0.0f, most.x);
  const PixelSize first(start);
  if (std::abs(end - start.x - static_cast<float>(count - 1)) < kUnstretched && first.x + count <= texture.size.x) {
    return &texture.pixels[static_cast<size_t>(first.y) * texture.size.x + first.x];
  }
  return nullptr;
}

const SoftwareTexture& PlainColour() {
  static const SoftwareTexture white = [] {
    Bitmap bitmap({1, 1});
    bitmap.At(0, 0) = {255, 255, 255, 255};
    return SoftwareTexture(bitmap);
  }();
  return white;
}

}  // namespace

SoftwareTexture::SoftwareTexture(const Bitmap& bitmap) : size(bitmap.size) {
  pixels.reserve(bitmap.pixels.size());
  for (const Pixel pixel : bitmap.pixels) {
    pixels.push_back(Premultiplied(pixel));
    isOpaque = isOpaque && pixel.a == 255;
  }
}

struct SoftwareFrame::Pen {
  const SoftwareTexture& texture;
  /// The clip, from its first pixel to the one behind its last.
  PixelSize from;
  PixelSize to;
  /// Premultiplied. Without alpha it hides nothing, which makes it additive.
  uint32_t tint = 0;

  PixelBox UprightBox(const Quad& quad) const {
    const Vec2 start = quad[0].position;
    const Vec2 end = quad[2].position;
    return {
        FirstPixelFrom(std::min(start.x, end.x), from.x, to.x), FirstPixelFrom(std::max(start.x, end.x), from.x, to.x),
        FirstPixelFrom(std::min(start.y, end.y), from.y, to.y), FirstPixelFrom(std::max(start.y, end.y), from.y, to.y)};
  }
  /// Whether it sets every pixel that it draws without looking at what was there.
  bool Covers() const { return texture.isOpaque && tint == kOpaqueWhite; }
};

SoftwareFrame::Pen SoftwareFrame::PenFor(const Batch& batch) const {
  const auto inFrame = [this](Vec2 corner) { return PixelSize(glm::clamp(corner + 0.5f, Vec2{}, Vec2(size_))); };
  return {batch.texture != nullptr ? *static_cast<const SoftwareTexture*>(batch.texture) : PlainColour(),
          inFrame(batch.clip.min), inFrame(batch.clip.max)};
}

uint32_t SoftwareFrame::TintOf(const Batch& batch, const Quad& quad) {
  return Premultiplied(quad[0].color) & (batch.blend == Blend::Additive ? 0x00FFFFFF : kOpaqueWhite);
}

void SoftwareFrame::Render(PixelSize size, std::span<const Batch> batches, std::span<const Quad> quads) {
  own_.resize(static_cast<size_t>(size.x) * size.y);
  Render(size, batches, quads, own_.data(), size.x);
}

void SoftwareFrame::Render(PixelSize size, std::span<const Batch> batches, std::span<const Quad> quads,
                           uint32_t* pixels, int pitch) {
  size_ = size;
  pixels_ = pixels;
  pitch_ = pitch;
  ClearUncovered(batches, quads);
  samples_.resize(size.x);
  for (const Batch& batch : batches) {
    Pen pen = PenFor(batch);
    for (const Quad& quad : quads.first(batch.count)) {
      pen.tint = TintOf(batch, quad);
      if (IsUpright(quad)) {
        DrawUpright(pen, quad);
      } else if (IsParallelogram(quad)) {
        DrawParallelogram(pen, quad);
      } else {
        DrawTriangle(pen, quad[0], quad[1], quad[2]);
        DrawTriangle(pen, quad[0], quad[2], quad[3]);
      }
    }
    quads = quads.subspan(batch.count);
  }
}

void SoftwareFrame::ClearUncovered(std::span<const Batch> batches, std::span<const Quad> quads) {
  coveredRows_.assign(size_.y, false);
  const auto coverLeadingRows = [&] {
    for (const Batch& batch : batches) {
      Pen pen = PenFor(batch);
      for (const Quad& quad : quads.first(batch.count)) {
        pen.tint = TintOf(batch, quad);
        if (!pen.Covers() || !IsUpright(quad)) return;
        const PixelBox box = pen.UprightBox(quad);
        if (box.IsEmpty() || box.left != 0 || box.right != size_.x) return;
        std::fill(coveredRows_.begin() + box.top, coveredRows_.begin() + box.bottom, true);
      }
      quads = quads.subspan(batch.count);
    }
  };
  coverLeadingRows();
  for (int y = 0; y < size_.y; ++y) {
    if (!coveredRows_[y]) std::fill_n(pixels_ + static_cast<ptrdiff_t>(y) * pitch_, size_.x, 0);
  }
}

void SoftwareFrame::DrawUpright(const Pen& pen, const Quad& quad) {
  const PixelBox box = pen.UprightBox(quad);
  if (box.IsEmpty()) return;
  const Vec2 start = quad[0].position;
  const Vec2 texels = pen.texture.size;
  const Vec2 step = (quad[2].uv - quad[0].uv) * texels / (quad[2].position - start);
  for (int y = box.top; y < box.bottom; ++y) {
    const Vec2 texel = quad[0].uv * texels + (Vec2(box.left, y) + 0.5f - start) * step;
    DrawSpan(pen, {box.left, y}, box.right - box.left, texel, {step.x, 0});
  }
}

// One span a row, where two triangles take two and work out their edges and their texels again on each.
void SoftwareFrame::DrawParallelogram(const Pen& pen, const Quad& quad) {
  constexpr float kLeastArea = 0.01f;
  const Vertex& a = quad[0];
  const Vec2 toB = quad[1].position - a.position;
  const Vec2 toC = quad[2].position - a.position;
  const float area = toB.x * toC.y - toB.y * toC.x;
  if (!(std::abs(area) > kLeastArea)) return;
  const Vec2 texels = pen.texture.size;
  const Vec2 across = ((quad[1].uv - a.uv) * toC.y - (quad[2].uv - a.uv) * toB.y) * texels / area;
  const Vec2 down = ((quad[2].uv - a.uv) * toB.x - (quad[1].uv - a.uv) * toC.x) * texels / area;

  // Turning the same way round as the corners, an edge that runs down bounds the right side where the area is
  // positive, and the left where it is negative.
  std::array<Edge, 2> lefts{};
  std::array<Edge, 2> rights{};
  size_t leftCount = 0;
  size_t rightCount = 0;
  float top = a.position.y;
  float bottom = a.position.y;
  for (size_t i = 0; i < quad.size(); ++i) {
    const Vec2 from = quad[i].position;
    const Vec2 to = quad[(i + 1) % quad.size()].position;
    top = std::min(top, from.y);
    bottom = std::max(bottom, from.y);
    if (from.y == to.y) continue;
    const Edge edge{from.x, from.y, (to.x - from.x) / (to.y - from.y)};
    if ((to.y > from.y) == (area > 0)) {
      if (rightCount < rights.size()) rights[rightCount++] = edge;
    } else if (leftCount < lefts.size()) {
      lefts[leftCount++] = edge;
    }
  }
  if (leftCount == 0 || rightCount == 0) return;

  const int end = FirstPixelFrom(bottom, pen.from.y, pen.to.y);
  for (int y = FirstPixelFrom(top, pen.from.y, pen.to.y); y < end; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    float leftSide = lefts[0].At(centre);
    float rightSide = rights[0].At(centre);
    if (leftCount > 1) leftSide = std::max(leftSide, lefts[1].At(centre));
    if (rightCount > 1) rightSide = std::min(rightSide, rights[1].At(centre));
    const int left = FirstPixelFrom(leftSide, pen.from.x, pen.to.x);
    const int right = FirstPixelFrom(rightSide, pen.from.x, pen.to.x);
    if (left >= right) continue;
    const Vec2 offset = Vec2(left, y) + 0.5f - a.position;
    DrawSpan(pen, {left, y}, right - left, a.uv * texels + across * offset.x + down * offset.y, across);
  }
}

void SoftwareFrame::DrawTriangle(const Pen& pen, const Vertex& a, const Vertex& b, const Vertex& c) {
  constexpr float kLeastArea = 0.01f;
  const Vec2 toB = b.position - a.position;
  const Vec2 toC = c.position - a.position;
  const float area = toB.x * toC.y - toB.y * toC.x;
  if (!(std::abs(area) > kLeastArea)) return;
  const Vec2 texels = pen.texture.size;
  const Vec2 across = ((b.uv - a.uv) * toC.y - (c.uv - a.uv) * toB.y) * texels / area;
  const Vec2 down = ((c.uv - a.uv) * toB.x - (b.uv - a.uv) * toC.x) * texels / area;

  std::array corners{a.position, b.position, c.position};
  std::sort(corners.begin(), corners.end(), [](Vec2 one, Vec2 other) { return one.y < other.y; });
  const auto [top, middle, bottom] = corners;
  const int end = FirstPixelFrom(bottom.y, pen.from.y, pen.to.y);
  for (int y = FirstPixelFrom(top.y, pen.from.y, pen.to.y); y < end; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    const float longSide = EdgeAt(top, bottom, centre);
    const float shortSide = centre < middle.y ? EdgeAt(top, middle, centre) : EdgeAt(middle, bottom, centre);
    const int left = FirstPixelFrom(std::min(longSide, shortSide), pen.from.x, pen.to.x);
    const int right = FirstPixelFrom(std::max(longSide, shortSide), pen.from.x, pen.to.x);
    const Vec2 offset = Vec2(left, y) + 0.5f - a.position;
    if (left < right)
      DrawSpan(pen, {left, y}, right - left, a.uv * texels + across * offset.x + down * offset.y, across);
  }
}

void SoftwareFrame::DrawSpan(const Pen& pen, PixelSize first, int count, Vec2 texel, Vec2 step) {
  const uint32_t* source = ShownOneForOne(pen.texture, count, texel, step);
  if (source == nullptr) source = Sample(pen.texture, count, texel, step);
  uint32_t* target = pixels_ + static_cast<ptrdiff_t>(first.y) * pitch_ + first.x;
  if (pen.Covers()) {
    std::copy_n(source, count, target);
  } else {
    BlendRow(source, pen.tint, target, count);
  }
}

const uint32_t* SoftwareFrame::Sample(const SoftwareTexture& texture, int count, Vec2 texel, Vec2 step) {
  constexpr float kOne = 1 << kFractionBits;
  // Far beyond any texture; it keeps the fixed point of a position that has gone astray within its integers.
  constexpr float kFurthest = 1 << 14;
  const auto fixed = [](Vec2 value) { return glm::ivec2(glm::clamp(value, Vec2(-kFurthest), Vec2(kFurthest)) * kOne); };
  const glm::ivec2 at = fixed(texel);
  const glm::ivec2 stride = fixed(step);
  const glm::i64vec2 last = glm::i64vec2(at) + glm::i64vec2(stride) * static_cast<int64_t>(count - 1);
  const glm::i64vec2 beyond = glm::i64vec2(texture.size) << int64_t{kFractionBits};
  // A row is a straight line through the texture: with both ends inside it, every texel between them is too.
  const auto inside = [beyond](glm::i64vec2 point) {
    return glm::all(glm::greaterThanEqual(point, glm::i64vec2(0))) && glm::all(glm::lessThan(point, beyond));
  };
  if (inside(at) && inside(last)) return SampleInside(texture, count, at, stride);
  return SampleClamped(texture, count, at, stride);
}

const uint32_t* SoftwareFrame::SampleInside(const SoftwareTexture& texture, int count, glm::ivec2 at,
                                            glm::ivec2 stride) {
  uint32_t* samples = samples_.data();
  const int width = texture.size.x;
  if (stride.y == 0) {
    const uint32_t* row = &texture.pixels[static_cast<size_t>(at.y >> kFractionBits) * width];
    for (int i = 0; i < count; ++i, at.x += stride.x) samples[i] = row[at.x >> kFractionBits];
    return samples;
  }
  static const bool kGathersEight = __builtin_cpu_supports("avx2");
  // Only a row of eight or more keeps eight steps within the texture: a shorter one may be a sliver whose single step
  // crosses it many times over, and eight of them would overflow the integers.
  const int done = kGathersEight && count >= kWide ? GatherEights(texture, at, stride, count, samples) : 0;
  const uint32_t* pixels = texture.pixels.data();
  at += stride * done;
  for (int i = done; i < count; ++i, at += stride) {
    samples[i] = pixels[(at.y >> kFractionBits) * width + (at.x >> kFractionBits)];
  }
  return samples;
}

// Where a row's end lies a little outside the picture, at its edge, it shows the edge's texels.
const uint32_t* SoftwareFrame::SampleClamped(const SoftwareTexture& texture, int count, glm::ivec2 at,
                                             glm::ivec2 stride) {
  uint32_t* samples = samples_.data();
  const glm::i64vec2 most = glm::i64vec2(texture.size) - int64_t{1};
  glm::i64vec2 position(at);
  for (int i = 0; i < count; ++i, position += glm::i64vec2(stride)) {
    const glm::i64vec2 shown = glm::clamp(position >> int64_t{kFractionBits}, glm::i64vec2(0), most);
    samples[i] = texture.pixels[static_cast<size_t>(shown.y * texture.size.x + shown.x)];
  }
  return samples;
}

}  // namespace Platform
