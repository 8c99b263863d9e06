/*
 * Checks the reading of instants, the language drawn from a locale name, and which links the
 * system agrees to open.
 */
#include <gmock/gmock.h>

#include "platform/Clocks.h"
#include "platform/Systems.h"

namespace Platform {
namespace {

using Engine::SystemLanguage;

TEST(Clocks, ReadOnlyRealInstants) {
  EXPECT_EQ(ParseInstant("2027-01-04T09:08:07Z").value().time_since_epoch(), std::chrono::seconds(1799053687));
  // Nothing, a date alone, a 29 February in a year that is not a leap year, an hour of 24, and a
  // trailing space: the whole text must match and name a real moment.
  for (const char* text : {"", "2027-01-04", "2027-02-29T09:00:00Z", "2027-01-04T24:00:00Z", "2027-01-04T09:00:00Z "}) {
    EXPECT_FALSE(ParseInstant(text)) << text;
  }
}

// "kok_IN" begins like "ko" but is another language, so the whole code before the underscore
// counts. For Chinese the region decides the script.
TEST(Systems, TellTheLanguageOfALocale) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"C.UTF-8", SystemLanguage::English},
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"ja", SystemLanguage::Japanese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"kok_IN", SystemLanguage::Other},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Systems, OpenOnlyWebLinks) {
  HeadlessSystem headless;
  SdlSystem desktop;
  for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:x", "--help", "http://a b", "http://a\n"}) {
    EXPECT_FALSE(headless.OpenLink(url)) << url;
    EXPECT_FALSE(desktop.OpenLink(url)) << url;
  }
  // The scheme is matched in either case, and the link is passed on unchanged. Only the headless
  // system is asked, as the desktop one would really open it.
  EXPECT_TRUE(headless.OpenLink("HTTPS://example.org/?a=$(b)"));
  EXPECT_THAT(headless.OpenedLinks(), testing::ElementsAre("HTTPS://example.org/?a=$(b)"));
}

}  // namespace
}  // namespace Platform
