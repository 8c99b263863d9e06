#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = 0.017453292f;

/// The interface is laid out on a canvas of this many pixels, which covers exactly what the camera shows.
inline constexpr Vec2 kCanvasSize{1080, 1920};
inline constexpr float kPixelsPerUnit = 192;

/// Canvas pixels count from the top left corner downwards, world units from the centre upwards.
inline Vec2 CanvasToWorld(Vec2 pixel) { return (pixel - kCanvasSize / 2.0f) * Vec2{1, -1} / kPixelsPerUnit; }
inline Vec2 WorldToCanvas(Vec2 point) { return point * kPixelsPerUnit * Vec2{1, -1} + kCanvasSize / 2.0f; }

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The blend of two values, with `t` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

/// A step of at most `distance` that never overshoots the target.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
  const float gap = glm::distance(from, to);
  return gap <= distance || gap == 0 ? to : from + (to - from) / gap * distance;
}

/// The counter-clockwise angle of a direction from the x axis, in degrees.
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }
inline Vec2 DirectionOf(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: the images of the two axes and of the origin.
struct Transform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Apply(Vec2 point) const { return origin + Direction(point); }
  Transform operator*(const Transform& inner) const {
    return {Direction(inner.x), Direction(inner.y), Apply(inner.origin)};
  }

  /// The point that maps to the given one; the origin when the map has collapsed to a line.
  Vec2 Unapply(Vec2 point) const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (determinant == 0) return {};
    const Vec2 v = point - origin;
    return Vec2{v.x * y.y - v.y * y.x, v.y * x.x - v.x * x.y} / determinant;
  }
};

}  // namespace Engine
