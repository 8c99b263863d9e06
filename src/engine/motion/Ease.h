#pragma once

#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
};

/// How far along the curve is at `t`, which is held to 0..1.
float Eased(Ease ease, float t);

/// By the enumerator's name, as data files write it.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Engine
