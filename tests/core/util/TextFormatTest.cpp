/*
 * Pins down the exact text made from amounts, decimals, remaining times and placeholders, chiefly
 * at the values where the form changes.
 */
#include "core/SharedStateTest.h"
#include "core/util/TextFormat.h"

namespace Vask {
namespace {

using TextFormatTest = Testing::SharedStateTest;

TEST_F(TextFormatTest, Numbers) {
  EXPECT_EQ(FormatAmount(0), "0");
  EXPECT_EQ(FormatAmount(-999), "-999");
  EXPECT_EQ(FormatAmount(100000), "100,000");
  EXPECT_EQ(FormatAmount(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FormatDecimal(12, 1, 2), "12.0");
  // At least one and at most two decimals; the half rounds up.
  EXPECT_EQ(FormatDecimal(0.125, 1, 2), "0.13");
  EXPECT_EQ(FormatDecimal(100, 0, 2), "100");
}

TEST_F(TextFormatTest, RemainingTimeTurnsIntoAClockForTheLastHour) {
  // The day and hour units come from these two table rows.
  data_.g_localTextExcel = Table<LocalizeTextEntity>({{.Id = 400, .enString = "d"}, {.Id = 401, .enString = "h"}});
  EXPECT_EQ(FormatRemainingTime(2 * 86400 + 3 * 3600 + 59), "2d 3h");
  EXPECT_EQ(FormatRemainingTime(3601), "0d 1h");
  EXPECT_EQ(FormatRemainingTime(3600), "01:00:00");
  EXPECT_EQ(FormatRemainingTime(-5), "00:00:00");
  EXPECT_EQ(FormatClock(100 * 3600 + 62), "100:01:02");
}

TEST_F(TextFormatTest, PlaceholdersAreFilledOnceAndStrayBracesStay) {
  // The inserted "{1}" is not expanded again.
  EXPECT_EQ(FormatText("{1} of {0}, {1}", "{1}", 3), "3 of {1}, 3");
  // Doubled braces become single, and {1} stays because there is one argument.
  EXPECT_EQ(FormatText("{{0}} {1} {x} } {0", 7), "{0} {1} {x} } {0");
}

}  // namespace
}  // namespace Vask
