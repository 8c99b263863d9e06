#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

// Arithmetic that stops at the ends of its type's range instead of wrapping.
namespace Vask {

template <std::signed_integral To, std::integral From>
constexpr To SaturatingCast(From value) {
  if (std::in_range<To>(value)) return static_cast<To>(value);
  return value > 0 ? std::numeric_limits<To>::max() : std::numeric_limits<To>::min();
}

/// Cuts off the fraction. What is not a number gives 0.
template <std::signed_integral To, std::floating_point From>
constexpr To SaturatingCast(From value) {
  constexpr auto kLowest = static_cast<From>(std::numeric_limits<To>::min());  // a power of two, so exact
  if (value >= -kLowest) return std::numeric_limits<To>::max();
  if (value >= kLowest) return static_cast<To>(value);
  return value < kLowest ? std::numeric_limits<To>::min() : 0;
}

/// These three answer in the wider of their operands' types.
template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result SaturatingAdd(A a, B b) {
  Result sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<Result>::max() : std::numeric_limits<Result>::min();
}

template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result SaturatingSub(A a, B b) {
  Result difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<Result>::max() : std::numeric_limits<Result>::min();
}

template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result SaturatingMul(A a, B b) {
  Result product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<Result>::max() : std::numeric_limits<Result>::min();
}

}  // namespace Vask
