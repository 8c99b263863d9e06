/*
 * Runs two tests over one sample text: the first reads values of many shapes, the second collects
 * reads that must throw. A key changed in that sample can affect both.
 */
#include <functional>

#include <gmock/gmock.h>

#include "core/net/JsonObject.h"

namespace Vask {
namespace {

using testing::ElementsAre;

const char* const kSample = R"({"n":7,"big":5000000000,"huge":18446744073709551615,"digits":"-12","half":1.5,"yes":true,
  "one":1,"name":"secret","nothing":null,"deck":"1,,2, 3","ids":[4,5],"rows":[{"id":1},{"id":2}],"inner":{"n":-3}})";

TEST(JsonObject, ReadsPlainValuesThatOutliveTheirParent) {
  const JsonObject json(kSample);
  // Both bounds are inclusive, so 7 passes from 7 to 7; the limit of Index is not, and turns 7
  // away below.
  EXPECT_EQ(json.Int("n", 7, 7), 7);
  EXPECT_EQ(json.Int("digits"), -12);
  EXPECT_EQ(json.Int64("big"), 5'000'000'000);
  EXPECT_EQ(json.Float("half"), 1.5f);
  EXPECT_TRUE(json.Bool("yes") && json.Bool("one"));
  EXPECT_EQ(json.String("n"), "7");
  EXPECT_EQ(json.IntOr("nothing", 9), 9);
  // The empty piece is dropped and the blank before 3 skipped, which leaves three numbers: enough
  // for a count of 3, too few for 4.
  EXPECT_THAT(json.Ints("deck", 3), ElementsAre(1, 2, 3));
  EXPECT_THAT(json.Ints("ids"), ElementsAre(4, 5));

  const auto id = [](const JsonObject& row) { return row.Int("id"); };
  EXPECT_THAT(json.OptionalList("rows", id), ElementsAre(1, 2));
  EXPECT_THAT(json.OptionalList("absent", id), ElementsAre());
  // The parent is a temporary that is gone after this statement, so inner has to keep its own hold
  // on the data.
  const JsonObject inner = JsonObject(kSample).Object("inner");
  EXPECT_EQ(inner.Int("n"), -3);
}

TEST(JsonObject, RejectsWhatIsMissingMistypedOrOutOfRangeWithoutRepeatingIt) {
  const JsonObject json(kSample);
  const std::function<void()> reads[] = {
      [&] { json.Int("absent"); },     [&] { json.String("nothing"); },
      [&] { json.Int("big"); },        [&] { json.Int64("huge"); },
      [&] { json.Int("half"); },       [&] { json.IntOr("name", 0); },
      [&] { json.Index("n", 7); },     [&] { json.Count("digits"); },
      [&] { json.Bool("n"); },         [&] { json.Float("name"); },
      [&] { json.String("rows"); },    [&] { json.Ints("deck", 4); },
      [&] { json.Ints("name"); },      [&] { json.Objects("ids"); },
      [&] { json.Objects("inner"); },  [&] { json.Object("rows"); },
      [] { JsonObject(""); },          [] { JsonObject("[]"); },
      [] { JsonObject("{\"secret"); }, [] { JsonObject(std::string(100'000, '[')); }};
  // The word stands in the value of name and in the cut-off key, so a message that quoted its
  // input would be caught.
  for (const auto& read : reads) {
    EXPECT_THAT(read, testing::ThrowsMessage<ReadError>(testing::Not(testing::HasSubstr("secret")))) << &read - reads;
  }
}

}  // namespace
}  // namespace Vask
