#include <nlohmann/json.hpp>

#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

using SettingsTest = Testing::EngineTest;

TEST_F(SettingsTest, ValuesSurviveARestartInAFileOfTheOwnerAlone) {
  Settings::Instance().SetInt("count", -3);
  Settings::Instance().SetFloat("volume", 1);
  Settings::Instance().SetString("name", "유비 \"one\"\n");
  Settings::Instance().SetInt("gone", 1);
  Settings::Instance().Delete("gone");
  Restart();

  const Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetInt("count"), -3);
  EXPECT_EQ(settings.GetFloat("volume"), 1);
  EXPECT_EQ(settings.GetString("name"), "유비 \"one\"\n");
  EXPECT_EQ(settings.GetInt("gone", 7), 7);
  EXPECT_EQ(fs::status(DataDir() / Settings::kFileName).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndNotOverwritten) {
  for (const std::string damaged : {R"({"id": "precious)", "[1]", R"({"id": "precious", "a": [1})", R"({"a": 1} 2)",
                                    "\xEF\xBB\xBF{\"id\": \"precious\",}", "{\"id\": \"precious\" // mine\n}"}) {
    Testing::WriteFile(DataDir() / Settings::kFileName, damaged);
    Restart();
    EXPECT_FALSE(Settings::Instance().Has("id"));
    Settings::Instance().SetInt("new", 1);

    std::vector<std::string> contents;
    for (const auto& file : fs::directory_iterator(DataDir())) contents.push_back(Testing::ReadFile(file));
    EXPECT_THAT(contents, testing::Contains(damaged));
  }
}

TEST_F(SettingsTest, AValueThatCannotBeHeldReadsAsAbsentAndIsWrittenBackAsItCame) {
  Testing::WriteFile(DataDir() / Settings::kFileName, R"({
    "id": "precious", "count": 7, "volume": 0.5, "whole": 1, "half": 2.5, "two": 2.0, "beyond": 2147483648.0,
    "huge": 1e39, "wide": 4294967296, "low": -2147483649, "flag": true, "none": null, "later": {"list": [1, "a"]}})");
  Restart();
  Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetString("id"), "precious");
  EXPECT_EQ(settings.GetInt("count"), 7);
  EXPECT_EQ(settings.GetFloat("volume"), 0.5f);
  EXPECT_EQ(settings.GetFloat("whole"), 1.0f);
  EXPECT_EQ(settings.GetInt("two"), 2);
  EXPECT_EQ(settings.GetInt("half", -1), -1);
  EXPECT_EQ(settings.GetInt("beyond", -1), -1);
  for (const char* odd : {"huge", "wide", "low", "flag", "none", "later"}) {
    EXPECT_FALSE(settings.Has(odd)) << odd;
    EXPECT_EQ(settings.GetInt(odd, -1), -1) << odd;
  }

  settings.SetInt("wide", 3);
  settings.Delete("flag");
  Restart();
  const auto file = nlohmann::json::parse(Testing::ReadFile(DataDir() / Settings::kFileName));
  EXPECT_EQ(file, nlohmann::json::parse(R"({
    "id": "precious", "count": 7, "volume": 0.5, "whole": 1, "half": 2.5, "two": 2.0, "beyond": 2147483648.0,
    "huge": 1e39, "wide": 3, "low": -2147483649, "none": null, "later": {"list": [1, "a"]}})"));
  EXPECT_EQ(Settings::Instance().GetInt("wide"), 3);
  EXPECT_EQ(std::distance(fs::directory_iterator(DataDir()), {}), 1) << "nothing is set aside";
}

TEST_F(SettingsTest, AValueThatCannotBeReadIsDroppedAndTheRestStays) {
  const std::string spoilt = "\"caf\xe9\"";  // not UTF-8, as an editor in another encoding saves it
  Testing::WriteFile(DataDir() / Settings::kFileName,
                     "{ \"huge\": 1e400, \"id\": \"precious\", \"name\": " + spoilt + ",\n\"later\": {\"a\": [" +
                         spoilt + ", \"}\"]}, \"word\": yes , \"count\": 7, \"count\": 8, \"\\u00e9\\\"\": \"}\" }");
  Restart();
  Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetString("id"), "precious");
  EXPECT_EQ(settings.GetInt("count"), 8);
  EXPECT_EQ(settings.GetString("\u00e9\""), "}");
  for (const char* dropped : {"huge", "name", "later", "word"}) EXPECT_FALSE(settings.Has(dropped)) << dropped;

  settings.SetInt("new", 1);
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(DataDir() / Settings::kFileName)),
            nlohmann::json::parse(R"({"id": "precious", "count": 8, "\u00e9\"": "}", "new": 1})"));
  EXPECT_EQ(std::distance(fs::directory_iterator(DataDir()), {}), 1) << "nothing is set aside";
}

/// A list that holds a list, and so on, `depth` deep.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(SettingsTest, AByteOrderMarkOrAValueNestedDeeperThanAnySaveCostsOnlyItself) {
  const std::string kept = "[[{\"a\" :\n [1, \"]\"]}], " + Nested(63) + "]";  // 64 deep, as it came
  const std::string file = R"({"id": "precious", "kept": )" + kept + R"(, "deep": )" + Nested(65) + R"(, "deeper": )" +
                           Nested(100'000) + R"(, "count": 7})";
  for (const std::string& text : {"\xEF\xBB\xBF" + file, file}) {
    Testing::WriteFile(DataDir() / Settings::kFileName, text);
    Restart();
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetString("id"), "precious");
    EXPECT_EQ(settings.GetInt("count"), 7);
    for (const char* absent : {"kept", "deep", "deeper"}) EXPECT_FALSE(settings.Has(absent)) << absent;

    settings.SetInt("new", 1);
    const std::string written = Testing::ReadFile(DataDir() / Settings::kFileName);
    EXPECT_THAT(written, testing::HasSubstr("\"kept\": " + kept + ",\n"));
    EXPECT_EQ(nlohmann::json::parse(written).dump(),
              nlohmann::json::parse(R"({"id": "precious", "count": 7, "new": 1, "kept": )" + kept + "}").dump());
    EXPECT_EQ(std::distance(fs::directory_iterator(DataDir()), {}), 1) << "nothing is set aside";
  }
}

// Replays and online matches depend on these draws never changing.
TEST(RandomTest, ASeedFixesTheDrawsAndRangesHold) {
  Random random(42);
  std::vector<int> draws(6);
  for (int& draw : draws) draw = random.Range(0, 100);
  EXPECT_THAT(draws, testing::ElementsAre(76, 41, 44, 26, 95, 40));

  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
  const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
  using testing::Pair;
  EXPECT_THAT(counts, testing::ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
  EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace Engine
