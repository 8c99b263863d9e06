/*
 * Checks CharacterCount with one table of valid and broken UTF-8, where a valid sequence counts
 * once and a broken one counts each of its bytes.
 */
#include <gtest/gtest.h>

#include "core/tables/TextLists.h"

namespace Vask {
namespace {

TEST(CharacterCountTest, CountsCodePointsAndEachByteOutsideThem) {
  const struct {
    const char* what;
    std::string_view text;
    std::size_t count;
  } cases[] = {
      {"nothing", "", 0},
      {"Latin", "Liu Bei", 7},
      {"Hangul, of three bytes each", "관우", 2},
      {"beyond the first plane", "\U0001F40Ea", 2},
      {"a stray continuation byte", "a\x80z", 3},
      {"a character cut short", "ab\xE4\xB8", 4},
      {"an overlong slash", "\xC0\xAF", 2},
      {"an encoded surrogate", "\xED\xA0\x80", 3},
      {"a byte that begins nothing, then valid ones", "\xFF관우", 3},
  };
  // For example, "ab\xE4\xB8" gives 4: two letters, then two bytes of a three-byte character whose
  // last is absent.
  for (const auto& [what, text, count] : cases) EXPECT_EQ(CharacterCount(text), count) << what;
}

}  // namespace
}  // namespace Vask
