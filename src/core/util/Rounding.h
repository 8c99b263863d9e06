#pragma once

#include <cmath>

#include "core/util/Saturate.h"

// The battle's rounding. It is done in single precision, so that both devices of a match get the same numbers.
namespace Vask {

/// The nearest integer that an `int` holds; an exact half goes to the even one.
inline int Nearest(float value) { return SaturatingCast<int>(std::rint(value)); }

/// Adds so many percent, rounded like that.
inline int RaisedBy(int value, int percent) {
  return SaturatingAdd(value, Nearest(static_cast<float>(value) * static_cast<float>(percent) * 0.01f));
}

}  // namespace Vask
