/*
 * Maps each easing name to a GLM function through one table, which serves both parsing and
 * evaluation. The enumerator's value is the index into it, so the two orders must change together.
 */
#include "engine/motion/Ease.h"

#include <array>

#include <glm/gtx/easing.hpp>

namespace Engine {
namespace {

struct Curve {
  std::string_view name;
  float (*at)(const float&);
};

// In the order of the enumeration.
constexpr std::array<Curve, 16> kCurves{{
    {"Linear", glm::linearInterpolation<float>},
    {"InQuad", glm::quadraticEaseIn<float>},
    {"OutQuad", glm::quadraticEaseOut<float>},
    {"InOutQuad", glm::quadraticEaseInOut<float>},
    {"InCubic", glm::cubicEaseIn<float>},
    {"OutCubic", glm::cubicEaseOut<float>},
    {"InOutCubic", glm::cubicEaseInOut<float>},
    {"InQuint", glm::quinticEaseIn<float>},
    {"OutQuint", glm::quinticEaseOut<float>},
    {"InSine", glm::sineEaseIn<float>},
    {"OutSine", glm::sineEaseOut<float>},
    {"InOutSine", glm::sineEaseInOut<float>},
    {"InBack", glm::backEaseIn<float>},
    {"OutBack", glm::backEaseOut<float>},
    {"OutBounce", glm::bounceEaseOut<float>},
    {"OutElastic", glm::elasticEaseOut<float>},
}};

}  // namespace

// The ends are returned exactly rather than computed, and Tween::Apply relies on that exact 1. In
// between, the Back and Elastic curves can leave the range 0 to 1.
float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  return t > 0 ? kCurves[static_cast<size_t>(ease)].at(t) : 0;
}

// Matching is exact, including case; an unknown name gives no value.
std::optional<Ease> ParseEase(std::string_view name) {
  for (size_t i = 0; i < kCurves.size(); ++i) {
    if (kCurves[i].name == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace Engine
