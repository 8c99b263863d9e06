#include <chrono>
#include <iostream>
#include <sstream>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/device/Storage.h"
#include "platform/files/FolderStorage.h"
#include "support/Disks.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr std::string_view kAside = "settings.json.damaged";

class SettingsTest : public Testing::EngineTest {
 protected:
  fs::path File() const { return DataDir() / Settings::kFileName; }
  /// The copies kept beside, in the order in which they were made.
  std::vector<std::string> KeptCopies() const {
    std::vector<std::string> copies;
    for (int count = 1; fs::exists(AsideFile(count)); ++count) copies.push_back(Testing::ReadFile(AsideFile(count)));
    return copies;
  }
  static bool PlayerIsTold() { return Storage::Instance().PendingTrouble() == Storage::Trouble::ReadInPart; }

 private:
  fs::path AsideFile(int count) const {
    return DataDir() / (count == 1 ? std::string(kAside) : fmt::format("{}-{}", kAside, count));
  }
};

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
  const std::string original = "{ \"huge\": 1e400, \"id\": \"precious\", \"name\": " + spoilt +
                               ",\n\"later\": {\"a\": [" + spoilt +
                               ", \"}\"]}, \"word\": yes , \"count\": 7, \"count\": 8, \"\\u00e9\\\"\": \"}\", " +
                               "\"null\": 1\0, \"n\0\": 3, "s +  // which the parser would take for the end
                               "\"marked\": \xEF\xBB\xBF"
                               "1 }";  // which it would skip, as at the file's start
  Testing::WriteFile(File(), original);
  Restart();
  Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetString("id"), "precious");
  EXPECT_EQ(settings.GetInt("count"), 8);
  EXPECT_EQ(settings.GetString("\u00e9\""), "}");
  for (const std::string& dropped : {"huge"s, "name"s, "later"s, "word"s, "null"s, "n\0"s, "marked"s}) {
    EXPECT_FALSE(settings.Has(dropped)) << dropped;
  }

  EXPECT_TRUE(PlayerIsTold());

  settings.SetInt("new", 1);
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(File())),
            nlohmann::json::parse(R"({"id": "precious", "count": 8, "\u00e9\"": "}", "new": 1})"));
  EXPECT_THAT(KeptCopies(), testing::ElementsAre(original)) << "what was dropped is kept beside";
}

/// A list that holds a list, and so on, `depth` deep.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
/// The same with objects.
std::string NestedObjects(size_t depth) {
  std::string text;
  for (size_t level = 0; level < depth; ++level) text += "{\"a\": ";
  return text + "1" + std::string(depth, '}');
}

TEST_F(SettingsTest, AByteOrderMarkOrAValueNestedDeeperThanAnySaveCostsOnlyItselfAndIsKeptBeside) {
  const std::string kept = "[[{\"a\" :\n [1, \"]\"]}], " + Nested(Settings::kDeepestValue - 1) + "]";  // as it came
  const std::string keptObject = NestedObjects(Settings::kDeepestValue);
  const std::string file = R"({"id": "precious", "kept": )" + kept + R"(, "keptObject": )" + keptObject +
                           R"(, "deep": )" + Nested(65) + R"(, "deeper": )" + Nested(100'000) + R"(, "deepObject": )" +
                           NestedObjects(65) + R"(, "deeperObject": )" + NestedObjects(100'000) + R"(, "count": 7})";
  for (const std::string& text : {"\xEF\xBB\xBF" + file, file}) {
    Testing::WriteFile(File(), text);
    Restart();
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetString("id"), "precious");
    EXPECT_EQ(settings.GetInt("count"), 7);
    for (const char* absent : {"kept", "keptObject", "deep", "deeper", "deepObject"}) {
      EXPECT_FALSE(settings.Has(absent)) << absent;
    }
    EXPECT_TRUE(PlayerIsTold());

    settings.SetInt("new", 1);
    const std::string written = Testing::ReadFile(File());
    EXPECT_THAT(written, testing::HasSubstr("\"kept\": " + kept + ",\n"));
    EXPECT_THAT(written, testing::HasSubstr("\"keptObject\": " + keptObject + ",\n"));
    const nlohmann::json expected = {{"id", "precious"},
                                     {"count", 7},
                                     {"new", 1},
                                     {"kept", nlohmann::json::parse(kept)},
                                     {"keptObject", nlohmann::json::parse(keptObject)}};
    EXPECT_EQ(nlohmann::json::parse(written), expected);
    EXPECT_THAT(KeptCopies(), testing::ElementsAre(text));
    fs::remove(DataDir() / kAside);
  }
}

TEST_F(SettingsTest, AnObjectValueIsWrittenBackAsItCame) {
  const std::string later = R"({"a": 1, "b" : {"c": "}, ]", "d": [{}, -0.0]}})";
  Testing::WriteFile(File(), R"({"later": )" + later + R"(, "id": "precious"})");
  Restart();
  EXPECT_FALSE(Settings::Instance().Has("later"));
  Settings::Instance().SetInt("new", 1);
  Restart();
  Settings::Instance().SetInt("new", 2);
  EXPECT_THAT(Testing::ReadFile(File()), testing::HasSubstr("\"later\": " + later + ",\n"));
  EXPECT_EQ(Settings::Instance().GetString("id"), "precious");
  EXPECT_THAT(KeptCopies(), testing::IsEmpty());
}

/// Each member of a file, as the game writes it: `"key": value`.
std::vector<std::string> MembersOf(const std::string& file) {
  std::vector<std::string> members;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  \"")) continue;
    if (line.ends_with(',')) line.pop_back();
    members.push_back(line.substr(2));
  }
  return members;
}

/// Every value held, read all three ways, by key.
std::map<std::string, std::tuple<std::string, int, float>> Held() {
  const Settings& settings = Settings::Instance();
  std::map<std::string, std::tuple<std::string, int, float>> held;
  for (const std::string& key : settings.Keys()) {
    held[key] = {settings.GetString(key), settings.GetInt(key), settings.GetFloat(key)};
  }
  return held;
}

/// The settings of a player who has played a while, as the game stores them.
void StoreAPlayersSettings() {
  Settings& settings = Settings::Instance();
  settings.SetInt("Lanuage", 1);
  settings.SetFloat("OptionBgm", 0.3f);
  settings.SetFloat("OptionSound", 1);
  settings.SetInt("contract", 1);
  settings.SetInt("PlatformType@built-in", 6);
  settings.SetString("PlatformId@built-in", "5f0c8e2a9b7d4c1e8a6f3b2d1c0e9f8a");
  settings.SetString("UserID@built-in", "77");
  settings.SetString("ProgressOwner", "77");
  settings.SetString("TestNickName", "유비 \"one\"");
  settings.SetInt("nationCode", 2);
  settings.SetInt("NoticeYesterDay", 4);
  settings.SetInt("TodayOnceCheck", 0);
  settings.SetInt("IsPushEnable", 1);
  settings.SetString("PushToken", "0");
  settings.SetInt("CardSort", 2);
  settings.SetInt("GameSpeed", 1);
  settings.SetString("ReplayOpponent", "1 Cao Cao");
  for (int tutorial = 1; tutorial <= 6; ++tutorial) settings.SetInt(fmt::format("tutorial{}", tutorial), 1);
}

TEST_F(SettingsTest, ACommaLostBeforeAnyMemberOfTheGamesOwnFileCostsNoMemberAndTheFileIsKeptBeside) {
  StoreAPlayersSettings();
  const auto held = Held();
  const std::vector<std::string> members = MembersOf(Testing::ReadFile(File()));
  ASSERT_EQ(members.size(), held.size());
  // As the game writes it, and as a larger one, on one line.
  for (const auto& [separator, colon] : {std::pair{",\n  ", ": "}, {",", ":"}}) {
    for (size_t lost = 1; lost < members.size(); ++lost) {
      const std::string withoutComma = std::string(separator).substr(1);
      std::string file = "{";
      for (size_t at = 0; at < members.size(); ++at) {
        std::string member = members[at];
        member.replace(member.find("\": "), 3, "\"" + std::string(colon));
        file += (at == 0 || at == lost ? withoutComma : separator) + member;
      }
      file += "\n}\n";
      const std::string& before = members[lost];
      Testing::WriteFile(File(), file);
      Restart();
      EXPECT_EQ(Held(), held) << "the comma lost before " << before;
      EXPECT_TRUE(PlayerIsTold());

      Settings::Instance().SetInt("edited", 1);
      Settings::Instance().Delete("edited");
      EXPECT_THAT(KeptCopies(), testing::ElementsAre(file)) << before;
      fs::remove(DataDir() / kAside);
      Restart();
      EXPECT_EQ(Held(), held);
      EXPECT_THAT(KeptCopies(), testing::IsEmpty()) << "the game's file is read whole";
    }
  }
}

TEST_F(SettingsTest, AFileAsTheGameOrAnEditorWroteItIsReadWholeAndWrittenBackAsItCame) {
  StoreAPlayersSettings();
  Restart();
  Restart();
  EXPECT_THAT(KeptCopies(), testing::IsEmpty());
  EXPECT_FALSE(PlayerIsTold());

  // Spelt otherwise than the game would: a float with fewer or more digits than it writes, an exponent, an escape.
  const std::string file =
      "{\r\n\t\"OptionBgm\" : 0.30,\"big\":1e5, \"fine\": 0.1234567890123, \"name\": \"caf\\u00e9\\/\", \"zero\": -0}";
  Testing::WriteFile(File(), file);
  Restart();
  Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetFloat("OptionBgm"), 0.3f);
  EXPECT_EQ(settings.GetInt("big"), 100'000);
  EXPECT_EQ(settings.GetFloat("fine"), 0.1234567890123f);
  EXPECT_EQ(settings.GetString("name"), "café/");
  EXPECT_EQ(settings.GetInt("zero", 1), 0);
  settings.SetInt("new", 1);
  auto expected = nlohmann::json::parse(file);
  expected["new"] = 1;
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(File())), expected);
  EXPECT_THAT(Testing::ReadFile(File()), testing::HasSubstr(R"("name": "caf\u00e9\/")"));
  EXPECT_THAT(KeptCopies(), testing::IsEmpty());

  settings.SetFloat("OptionBgm", 0.3f);  // the same value, as it is held
  settings.SetFloat("fine", 0.5f);
  const auto written = nlohmann::json::parse(Testing::ReadFile(File()));
  EXPECT_EQ(written["OptionBgm"], 0.30);
  EXPECT_EQ(written["fine"], 0.5);
}

TEST_F(SettingsTest, NoWriteReplacesAFileReadInPartUntilItIsKeptBeside) {
  const std::string file = R"({"id": "precious", "word": yes, "count": 7})";
  Testing::WriteFile(File(), file);
  {
    const Testing::FullDisk full(file.size() / 2);
    Restart();
    Settings::Instance().SetInt("count", 8);
    EXPECT_EQ(Testing::ReadFile(File()), file);
    EXPECT_EQ(Storage::Instance().PendingTrouble(), Storage::Trouble::Full);
  }
  Settings::Instance().SetInt("count", 9);
  EXPECT_THAT(KeptCopies(), testing::ElementsAre(file));
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(File())),
            nlohmann::json::parse(R"({"id": "precious", "count": 9})"));
}

// A damaged file that stays where it is, as when it cannot be renamed, is the only copy of the key it holds.
TEST_F(SettingsTest, ADamagedFileThatCannotBeMovedAsideIsKeptBesideBeforeAWrite) {
  class Unmovable : public Platform::FolderStorage {
   public:
    using FolderStorage::FolderStorage;
    void SetAside(std::string_view) override {}
  };
  Unmovable storage(DataDir() / "unmovable");
  const std::string damaged = R"({"PlatformId@built-in": "precious", "count": 7)";  // cut
  Testing::WriteFile(storage.Folder() / Settings::kFileName, damaged);
  Settings settings(storage);
  EXPECT_FALSE(settings.Has("PlatformId@built-in"));
  settings.SetInt("new", 1);
  EXPECT_EQ(Testing::ReadFile(storage.Folder() / kAside), damaged);
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(storage.Folder() / Settings::kFileName)),
            nlohmann::json::parse(R"({"new": 1})"));
}

TEST_F(SettingsTest, AFileNearTheLargestThatIsReadIsWrittenSoThatItIsReadAgain) {
  // 1.2 million small keys, which the game writes indented past the bound and so writes on one line.
  constexpr int kKeys = 1'200'000;
  std::string many = R"({"id": "precious")";
  for (int key = 0; key < kKeys; ++key) many += fmt::format(",\"k{:07}\":{}", key, key % 10);
  many += "}";
  ASSERT_LT(many.size(), Storage::kLargestFile);
  Testing::WriteFile(File(), many);
  auto started = std::chrono::steady_clock::now();
  Restart();
  const auto start = std::chrono::steady_clock::now() - started;
  started = std::chrono::steady_clock::now();
  Settings::Instance().SetInt("k0000001", 2);
  const auto write = std::chrono::steady_clock::now() - started;
  // For a look at what such a file costs; nothing is asserted of it.
  std::cout << fmt::format("{} keys: start {} ms, write {} ms\n", kKeys,
                           std::chrono::duration_cast<std::chrono::milliseconds>(start).count(),
                           std::chrono::duration_cast<std::chrono::milliseconds>(write).count());
  EXPECT_LE(fs::file_size(File()), Storage::kLargestFile);
  Restart();
  EXPECT_EQ(Settings::Instance().GetString("id"), "precious");
  EXPECT_EQ(Settings::Instance().Keys().size(), kKeys + 1);
  EXPECT_EQ(Settings::Instance().GetInt("k0000001"), 2);
  EXPECT_THAT(KeptCopies(), testing::IsEmpty());

  // Beyond the bound even on one line, the values that the game does not read go, the longest first, and the file is
  // kept beside before.
  const std::string longest = "[" + std::string(1000, '1') + "]";
  const std::string full = R"({"a":")" + std::string(Storage::kLargestFile - 1100, 'a') + R"(","id":"precious","l":)" +
                           longest + R"(,"s":[2]})";
  Testing::WriteFile(File(), full);
  Restart();
  Settings::Instance().SetString("name", std::string(50, 'n'));
  Restart();
  const Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetString("id"), "precious");
  EXPECT_EQ(settings.GetString("name"), std::string(50, 'n'));
  const auto written = nlohmann::json::parse(Testing::ReadFile(File()));
  EXPECT_EQ(written["s"], nlohmann::json::array({2}));
  EXPECT_FALSE(written.contains("l"));
  const std::vector<std::string> copies = KeptCopies();
  EXPECT_TRUE(copies.size() == 1 && copies[0] == full) << "the file as it was is kept beside";  // too long to print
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
