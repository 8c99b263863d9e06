/*
 * Checks that the saturating helpers clamp to the result type's limits where plain arithmetic or
 * casts would overflow.
 */
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "core/util/Saturate.h"

namespace Vask {
namespace {

TEST(SaturateTest, StopsAtBothEndsOfTheResultsType) {
  EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
  // The wider operand sets the result type, so this sum fits and is not clamped.
  EXPECT_EQ(SaturatingAdd(INT32_MAX, std::int64_t{1}), 2'147'483'648);
  EXPECT_EQ(SaturatingSub(0, INT32_MIN), INT32_MAX);
  EXPECT_EQ(SaturatingSub(INT64_MIN, 1), INT64_MIN);
  EXPECT_EQ(SaturatingMul(INT64_MAX, -2), INT64_MIN);
  EXPECT_EQ(SaturatingMul(INT32_MIN, -1), INT32_MAX);

  EXPECT_EQ(SaturatingCast<int>(std::int64_t{-3'000'000'000}), INT32_MIN);
  EXPECT_EQ(SaturatingCast<int>(SIZE_MAX), INT32_MAX);
  // This float is 2^31, one above INT32_MAX, which a float cannot hold exactly.
  EXPECT_EQ(SaturatingCast<int>(2147483648.0f), INT32_MAX);
  EXPECT_EQ(SaturatingCast<std::int64_t>(-INFINITY), INT64_MIN);
  EXPECT_EQ(SaturatingCast<int>(-2.9), -2);
  EXPECT_EQ(SaturatingCast<int>(NAN), 0);
}

}  // namespace
}  // namespace Vask
