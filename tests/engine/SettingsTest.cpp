/*
 * Checks that the settings file survives restarts, damage, odd spelling, a full disk and its own
 * size limit without losing what could be read. Most tests write raw text to the file, Restart so
 * that Settings reads it, and then set a value, since a set writes the file and a copy beside is
 * due before that write. KeptCopies and the pending trouble of Storage show what was preserved and
 * what the player is told. The tests remove the copy between rounds so that each round is judged
 * by its own. A last test, apart from the settings, pins the draws of Random.
 */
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

// The name of the first copy. Later ones get a number from 2 up, as in "settings.json.damaged-2".
constexpr std::string_view kAside = "settings.json.damaged";

class SettingsTest : public Testing::EngineTest {
 protected:
  fs::path File() const { return DataDir() / Settings::kFileName; }
  /// The copies kept beside, in the order in which they were made.
  std::vector<std::string> KeptCopies() const {
    std::vector<std::string> copies;
    // Stops at the first missing number, so it relies on the copies being numbered without gaps.
    for (int count = 1; fs::exists(AsideFile(count)); ++count) copies.push_back(Testing::ReadFile(AsideFile(count)));
    return copies;
  }
  // ReadInPart stands for a file of which some members were used and something else was not. A
  // file that gives nothing at all is Damaged instead.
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
  // A deleted key must stay away after the restart as well, so the lookup below falls back to its
  // default of 7.
  Settings::Instance().Delete("gone");
  Restart();

  const Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetInt("count"), -3);
  EXPECT_EQ(settings.GetFloat("volume"), 1);
  EXPECT_EQ(settings.GetString("name"), "유비 \"one\"\n");
  EXPECT_EQ(settings.GetInt("gone", 7), 7);
  EXPECT_EQ(fs::status(DataDir() / Settings::kFileName).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsTest, AKeyOrTextWithABackslashAQuoteOrAControlIsWrittenEscapedAndReadsBackEqual) {
  const std::vector<std::string> texts{"C:\\saves\\", "say \"hi\"", "bell\x07 tab\t line\n", "\\u0041", "\x7f end\\"};
  for (const std::string& text : texts) Settings::Instance().SetString(text, text);
  Restart();
  nlohmann::json expected = nlohmann::json::object();
  for (const std::string& text : texts) {
    EXPECT_EQ(Settings::Instance().GetString(text), text) << text;
    expected[text] = text;
  }
  // With exceptions off, a file that does not parse gives a discarded value, which fails the
  // comparison instead of ending the test.
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(File()), nullptr, false), expected) << "as any reader reads it";
  EXPECT_THAT(KeptCopies(), testing::IsEmpty());
}

TEST_F(SettingsTest, AFileWithNoMemberToOfferIsSetAsideAndNotOverwritten) {
  // No entry holds a member that is certainly whole: a text is cut, a number ends with the file
  // and might have had more digits, or the member stands only in a comment.
  for (const std::string damaged : {R"({"id": "precious)", R"({"id": 7)", "[1]", "", "{", "// {\"id\": 7}\n", R"({} 2)",
                                    "\xEF\xBB\xBF[{\"id", "id: 7"}) {
    Testing::WriteFile(DataDir() / Settings::kFileName, damaged);
    // Clears what the round before left pending, so that the trouble seen below comes from this
    // file.
    Storage::Instance().ClearTrouble();
    Restart();
    EXPECT_FALSE(Settings::Instance().Has("id"));
    EXPECT_EQ(Storage::Instance().PendingTrouble(), Storage::Trouble::Damaged) << damaged;
    EXPECT_FALSE(fs::exists(File())) << "it is moved aside: " << damaged;
    Settings::Instance().SetInt("new", 1);

    std::vector<std::string> contents;
    // Looks through the whole folder, whatever the names, because the files set aside in earlier
    // rounds are still there.
    for (const auto& file : fs::directory_iterator(DataDir())) contents.push_back(Testing::ReadFile(file));
    EXPECT_THAT(contents, testing::Contains(damaged));
  }
}

/// The account of a player, as the game stores it.
constexpr std::string_view kAccount =
    R"("DeviceAccount": "device-1", "PlatformId@built-in": "5f0c8e2a", "PlatformType@built-in": 6, "ProgressOwner": "77")";

TEST_F(SettingsTest, AFileThatNoJsonReaderTakesWholeKeepsEveryMemberWhoseOwnTextIsWhole) {
  const std::string account(kAccount);
  struct Case {
    std::string file;
    std::map<std::string, std::string> kept;  // besides the account
  };
  // A text is whole once its closing quote is there, so it counts even if the file ends right
  // after it. A number at the very end does not count. Members after the object's own closing
  // brace are not taken either, so the "78" must not appear.
  const std::vector<Case> cases{
      {"{" + account + R"(, "UserID@built-in": "77",)" + "\n}\n", {{"UserID@built-in", "77"}}},  // a trailing comma
      {"{\n  // the account\n  " + account + R"(, /* by hand, } " */ "UserID@built-in": "77" // last)" + "\n}",
       {{"UserID@built-in", "77"}}},                                                               // comments
      {"{" + account + R"(, "UserID@built-in": "77", "cut": "bef)", {{"UserID@built-in", "77"}}},  // cut in a value
      {"{" + account + R"(, "UserID@built-in": "77", "deep": {"a": [1, )", {{"UserID@built-in", "77"}}},
      {"{" + account + R"(, "UserID@built-in": "77", "count": 12)", {{"UserID@built-in", "77"}}},  // 12 or 123?
      {"{" + account + R"(, "UserID@built-in": "77", "cu)", {{"UserID@built-in", "77"}}},          // cut in a key
      {"{" + account + R"(, "UserID@built-in": "77")" + "\n", {{"UserID@built-in", "77"}}},        // cut before the end
      {"[ {" + account + R"(, "UserID@built-in": "77"} ])" + "\n", {{"UserID@built-in", "77"}}},   // in a list
      {"\xEF\xBB\xBF[{" + account + R"(, "UserID@built-in": "77")", {{"UserID@built-in", "77"}}},  // and cut
      {"{" + account + R"(} 2, {"UserID@built-in": "78"})", {}},                                   // more after the end
      {"{, " + account + R"(,, "name": "a" yes "nation": "we" 3 : ] {"inner": "x"}, "UserID@built-in": "77"})",
       {{"UserID@built-in", "77"}, {"name", "a"}, {"nation", "we"}}},  // strays between members
      {"{" + account + R"(, "none": , "lone" "UserID@built-in": // its value follows)" + "\n\"77\"}",
       {{"UserID@built-in", "77"}}},  // members without a value
  };
  for (const auto& [file, kept] : cases) {
    Testing::WriteFile(File(), file);
    Restart();
    Settings& settings = Settings::Instance();
    std::map<std::string, std::string> held;
    // A number has no text to give, so GetString returns its default, here the number spelt out.
    // This puts both kinds into one map, with PlatformType as "6".
    for (const std::string& key : settings.Keys())
      held[key] = settings.GetString(key, std::to_string(settings.GetInt(key)));
    std::map<std::string, std::string> expected = kept;
    // insert leaves keys that are already there alone and only adds the account to what the case
    // expects.
    expected.insert({{"DeviceAccount", "device-1"},
                     {"PlatformId@built-in", "5f0c8e2a"},
                     {"PlatformType@built-in", "6"},
                     {"ProgressOwner", "77"}});
    EXPECT_EQ(held, expected) << file;
    EXPECT_TRUE(PlayerIsTold()) << file;

    // Reading alone makes no copy for these files; the first write does, before it replaces the
    // file.
    settings.SetInt("new", 1);
    EXPECT_THAT(KeptCopies(), testing::ElementsAre(file)) << "the file as it was is kept beside";
    // With the copy gone, one found after the next restart could only come from the file that the
    // game has just written.
    fs::remove(DataDir() / kAside);
    Restart();
    // One more than expected, for the key "new".
    EXPECT_EQ(Settings::Instance().Keys().size(), expected.size() + 1) << file;
    EXPECT_THAT(KeptCopies(), testing::IsEmpty()) << "what it wrote reads whole: " << file;
  }
}

TEST_F(SettingsTest, AKeyRepeatedReadsAsItsLastValue) {
  struct Case {
    std::string file;
    std::string key;
    std::string later;  // as written back
  };
  // The later value wins whether or not the game can hold either of them. The pairs cover each
  // order, since held and unread values must replace one another.
  const std::vector<Case> cases{
      {R"({"a": 1, "a": 2})", "a", "2"},         {R"({"a": "one", "a": "two", "b": 1})", "a", R"("two")"},
      {R"({"a": 1, "a": [2]})", "a", "[2]"},  // held, then unread
      {R"({"a": [1], "a": 2})", "a", "2"},    // unread, then held
      {R"({"a": 0.50, "a": 2})", "a", "2"},   // spelt otherwise, then as the game writes it
      {R"({"b": 1, "a": 1, "b": 2})", "b", "2"},
  };
  for (const auto& [file, key, later] : cases) {
    Testing::WriteFile(File(), file);
    Restart();
    Settings::Instance().SetInt("z", 1);
    const auto written = nlohmann::json::parse(Testing::ReadFile(File()), nullptr, false);
    ASSERT_TRUE(written.contains(key)) << file;
    EXPECT_EQ(written.at(key), nlohmann::json::parse(later)) << file;
    // A list cannot be held, so after [1-value, list] the key reads as absent, although the list
    // is what goes back to the file.
    EXPECT_EQ(Settings::Instance().Has(key), later != "[2]") << file;
    // Does nothing if no copy was made, so it suits files that were read whole as well.
    fs::remove(DataDir() / kAside);
  }
}

TEST_F(SettingsTest, AValueThatCannotBeHeldReadsAsAbsentAndIsWrittenBackAsItCame) {
  // "beyond" is one more than the largest 32-bit int and "low" one less than the smallest, while
  // "huge" is past the largest float, about 3.4e38.
  Testing::WriteFile(DataDir() / Settings::kFileName, R"({
    "id": "precious", "count": 7, "volume": 0.5, "whole": 1, "half": 2.5, "two": 2.0, "beyond": 2147483648.0,
    "huge": 1e39, "wide": 4294967296, "low": -2147483649, "flag": true, "none": null, "later": {"list": [1, "a"]}})");
  Restart();
  Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetString("id"), "precious");
  EXPECT_EQ(settings.GetInt("count"), 7);
  EXPECT_EQ(settings.GetFloat("volume"), 0.5f);
  EXPECT_EQ(settings.GetFloat("whole"), 1.0f);
  // A float without a fraction is also an int, but 2.5 is not and gives the default instead of
  // being cut to 2.
  EXPECT_EQ(settings.GetInt("two"), 2);
  EXPECT_EQ(settings.GetInt("half", -1), -1);
  // Unlike the keys in the loop below, this one is only absent as an int.
  EXPECT_EQ(settings.GetInt("beyond", -1), -1);
  for (const char* odd : {"huge", "wide", "low", "flag", "none", "later"}) {
    EXPECT_FALSE(settings.Has(odd)) << odd;
    EXPECT_EQ(settings.GetInt(odd, -1), -1) << odd;
  }

  // Setting or deleting a key also removes an unread value under that name; otherwise the old
  // value would return with the write.
  settings.SetInt("wide", 3);
  settings.Delete("flag");
  Restart();
  const auto file = nlohmann::json::parse(Testing::ReadFile(DataDir() / Settings::kFileName));
  EXPECT_EQ(file, nlohmann::json::parse(R"({
    "id": "precious", "count": 7, "volume": 0.5, "whole": 1, "half": 2.5, "two": 2.0, "beyond": 2147483648.0,
    "huge": 1e39, "wide": 3, "low": -2147483649, "none": null, "later": {"list": [1, "a"]}})"));
  EXPECT_EQ(Settings::Instance().GetInt("wide"), 3);
  // The file is valid JSON and nothing in it is lost by the write, so no copy is due.
  EXPECT_EQ(std::distance(fs::directory_iterator(DataDir()), {}), 1) << "nothing is set aside";
}

TEST_F(SettingsTest, AValueThatCannotBeReadIsDroppedAndTheRestStays) {
  const std::string spoilt = "\"caf\xe9\"";  // not UTF-8, as an editor in another encoding saves it
  // One file with a different flaw in each dropped member: a number beyond a double, text that is
  // not UTF-8 at the top and nested, a bare word, zero bytes and a byte order mark in mid-file.
  // The s suffix keeps the text after a zero byte. The last literal is split because "\xBF1" would
  // read the 1 as part of the escape.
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
  // The key comes twice, and the last value counts.
  EXPECT_EQ(settings.GetInt("count"), 8);
  // The key is spelt with escapes in the file and looked up decoded. Its value, a closing brace in
  // quotes, must not be taken for the end of the object.
  EXPECT_EQ(settings.GetString("\u00e9\""), "}");
  // The names need the suffix too: without it "n\0" would be looked up as "n".
  for (const std::string& dropped : {"huge"s, "name"s, "later"s, "word"s, "null"s, "n\0"s, "marked"s}) {
    EXPECT_FALSE(settings.Has(dropped)) << dropped;
  }

  EXPECT_TRUE(PlayerIsTold());

  settings.SetInt("new", 1);
  // Dropped members are not written back, unlike values that are valid JSON but of a kind the game
  // cannot hold. The copy beside is then the only place that still has them.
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
  // The outer list adds one level to kDeepestValue - 1, so this value lies exactly at the bound.
  // Its uneven spacing and line break would show if it were written anew instead of copied.
  const std::string kept = "[[{\"a\" :\n [1, \"]\"]}], " + Nested(Settings::kDeepestValue - 1) + "]";  // as it came
  const std::string keptObject = NestedObjects(Settings::kDeepestValue);
  const std::string file = R"({"id": "precious", "kept": )" + kept + R"(, "keptObject": )" + keptObject +
                           R"(, "deep": )" + Nested(65) + R"(, "deeper": )" + Nested(100'000) + R"(, "deepObject": )" +
                           NestedObjects(65) + R"(, "deeperObject": )" + NestedObjects(100'000) + R"(, "count": 7})";
  // The mark at the start changes nothing: with it and without it, the same members are read and
  // the same ones dropped.
  for (const std::string& text : {"\xEF\xBB\xBF" + file, file}) {
    Testing::WriteFile(File(), text);
    Restart();
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetString("id"), "precious");
    EXPECT_EQ(settings.GetInt("count"), 7);
    // Absent for two reasons: the first two are lists or objects, which the game cannot hold but
    // writes back, while the others are nested too deep and are dropped.
    for (const char* absent : {"kept", "keptObject", "deep", "deeper", "deepObject"}) {
      EXPECT_FALSE(settings.Has(absent)) << absent;
    }
    EXPECT_TRUE(PlayerIsTold());

    settings.SetInt("new", 1);
    const std::string written = Testing::ReadFile(File());
    // Compares the raw text, since parsing would hide a change of spacing.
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
  // Brackets inside a text, odd spacing and -0.0 each change or break if the value is scanned
  // carelessly or written anew.
  const std::string later = R"({"a": 1, "b" : {"c": "}, ]", "d": [{}, -0.0]}})";
  Testing::WriteFile(File(), R"({"later": )" + later + R"(, "id": "precious"})");
  Restart();
  EXPECT_FALSE(Settings::Instance().Has("later"));
  // Writes, restarts and writes again, so the value has to survive the game's own file as well as
  // the one given.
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
    // Relies on the indented form, with one member to a line after two spaces, and so skips the
    // lines of the braces. A file that the game wrote on one line would give no members.
    if (!line.starts_with("  \"")) continue;
    // Every member but the last ends in a comma, which belongs to the separator and not to the
    // member.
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
    // A getter of the wrong type gives its default, so comparing all three also shows that a value
    // kept its type.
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
  // Members that are alike but for a digit, next to the texts, numbers and floats above.
  for (int tutorial = 1; tutorial <= 6; ++tutorial) settings.SetInt(fmt::format("tutorial{}", tutorial), 1);
}

TEST_F(SettingsTest, ACommaLostBeforeAnyMemberOfTheGamesOwnFileCostsNoMemberAndTheFileIsKeptBeside) {
  StoreAPlayersSettings();
  const auto held = Held();
  const std::vector<std::string> members = MembersOf(Testing::ReadFile(File()));
  // Guards the splitting: if a member were missed, the loops below would test fewer commas than
  // there are.
  ASSERT_EQ(members.size(), held.size());
  // As the game writes it, and as a larger one, on one line.
  for (const auto& [separator, colon] : {std::pair{",\n  ", ": "}, {",", ":"}}) {
    // Starts at 1 because no comma stands before the first member.
    for (size_t lost = 1; lost < members.size(); ++lost) {
      // Leaves the line break and indent of the first form, and nothing at all of the second,
      // where two members then touch, as in "a":1"b":2.
      const std::string withoutComma = std::string(separator).substr(1);
      std::string file = "{";
      for (size_t at = 0; at < members.size(); ++at) {
        std::string member = members[at];
        // Changes only the first match, which is the end of the key, so a colon within a value
        // stays as it is.
        member.replace(member.find("\": "), 3, "\"" + std::string(colon));
        file += (at == 0 || at == lost ? withoutComma : separator) + member;
      }
      file += "\n}\n";
      const std::string& before = members[lost];
      Testing::WriteFile(File(), file);
      Restart();
      EXPECT_EQ(Held(), held) << "the comma lost before " << before;
      EXPECT_TRUE(PlayerIsTold());

      // Forces a write but leaves the same settings as before, so they can be compared with the
      // original again.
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
  // The first restart reads the file that the sets wrote, and the second one reads it again after
  // that run. Neither may find fault with it.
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
  // An exponent still gives an int if the value is whole and in range.
  EXPECT_EQ(settings.GetInt("big"), 100'000);
  EXPECT_EQ(settings.GetFloat("fine"), 0.1234567890123f);
  EXPECT_EQ(settings.GetString("name"), "café/");
  // The default is 1, so the 0 shows that -0 was read as an int and not taken as absent.
  EXPECT_EQ(settings.GetInt("zero", 1), 0);
  settings.SetInt("new", 1);
  auto expected = nlohmann::json::parse(file);
  expected["new"] = 1;
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(File())), expected);
  // The escapes stay as spelt in the file, although GetString returned them decoded.
  EXPECT_THAT(Testing::ReadFile(File()), testing::HasSubstr(R"("name": "caf\u00e9\/")"));
  EXPECT_THAT(KeptCopies(), testing::IsEmpty());

  settings.SetFloat("OptionBgm", 0.3f);  // the same value, as it is held
  settings.SetFloat("fine", 0.5f);
  const auto written = nlohmann::json::parse(Testing::ReadFile(File()));
  // The parser compares as doubles. 0.3f widened to a double is about 0.300000012, so a float
  // written out in that way would fail here.
  EXPECT_EQ(written.at("OptionBgm"), 0.30);
  EXPECT_EQ(written.at("fine"), 0.5);
}

TEST_F(SettingsTest, NoWriteReplacesAFileReadInPartUntilItIsKeptBeside) {
  const std::string file = R"({"id": "precious", "word": yes, "count": 7})";
  Testing::WriteFile(File(), file);
  {
    // Room for half the file only, so neither a copy nor a new file can be completed. The limit
    // ends with the block.
    const Testing::FullDisk full(file.size() / 2);
    Restart();
    Settings::Instance().SetInt("count", 8);
    // Without a copy the write must not happen, as it would lose the word that could not be read.
    EXPECT_EQ(Testing::ReadFile(File()), file);
    EXPECT_EQ(Storage::Instance().PendingTrouble(), Storage::Trouble::Full);
  }
  // Now that there is room, one write makes the copy first and then replaces the file. The value
  // held in memory goes on from the failed write.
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
    // Leaves the damaged file under its own name, where the next write would replace it.
    void SetAside(std::string_view) override {}
  };
  Unmovable storage(DataDir() / "unmovable");
  const std::string damaged = R"({"PlatformId@built-in": "prec)";  // cut before any member ends
  Testing::WriteFile(storage.Folder() / Settings::kFileName, damaged);
  // Built directly over this storage and not through Instance, so the override is the one in use.
  Settings settings(storage);
  EXPECT_FALSE(settings.Has("PlatformId@built-in"));
  settings.SetInt("new", 1);
  // As SetAside did nothing, the copy can only have been made by the write that followed.
  EXPECT_EQ(Testing::ReadFile(storage.Folder() / kAside), damaged);
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(storage.Folder() / Settings::kFileName)),
            nlohmann::json::parse(R"({"new": 1})"));
}

TEST_F(SettingsTest, AFileNearTheLargestThatIsReadIsWrittenSoThatItIsReadAgain) {
  // 1.2 million small keys, which the game writes indented past the bound and so writes on one line.
  constexpr int kKeys = 1'200'000;
  std::string many = R"({"id": "precious")";
  // Each member takes 13 bytes on one line, about 15.6 million in all. Indented, it would take 17,
  // or about 20.4 million.
  for (int key = 0; key < kKeys; ++key) many += fmt::format(",\"k{:07}\":{}", key, key % 10);
  many += "}";
  ASSERT_LT(many.size(), Storage::kLargestFile);
  Testing::WriteFile(File(), many);
  auto started = std::chrono::steady_clock::now();
  Restart();
  const auto start = std::chrono::steady_clock::now() - started;
  started = std::chrono::steady_clock::now();
  // Replaces a value by one of the same length, so the file grows only if its form changes.
  Settings::Instance().SetInt("k0000001", 2);
  const auto write = std::chrono::steady_clock::now() - started;
  // For a look at what such a file costs; nothing is asserted of it.
  std::cout << fmt::format("{} keys: start {} ms, write {} ms\n", kKeys,
                           std::chrono::duration_cast<std::chrono::milliseconds>(start).count(),
                           std::chrono::duration_cast<std::chrono::milliseconds>(write).count());
  EXPECT_LE(fs::file_size(File()), Storage::kLargestFile);
  Restart();
  EXPECT_EQ(Settings::Instance().GetString("id"), "precious");
  // The small keys and "id".
  EXPECT_EQ(Settings::Instance().Keys().size(), kKeys + 1);
  EXPECT_EQ(Settings::Instance().GetInt("k0000001"), 2);
  EXPECT_THAT(KeptCopies(), testing::IsEmpty());
}

/// A file on one line, as the game writes one near the largest, of these members in order.
std::string CompactFile(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string file = "{";
  // A size above 1 means that a member already follows the opening brace, so a comma is needed.
  for (const auto& [key, value] : members) file += fmt::format("{}\"{}\":{}", file.size() > 1 ? "," : "", key, value);
  return file + "}\n";
}

using CompactMembers = std::vector<std::pair<std::string, std::string>>;

/// Adds a text under `key` that makes the file of the members, sorted, `size` bytes long.
void Fill(CompactMembers& members, const std::string& key, size_t size) {
  // Takes off the present file and the bare new member: for "filler", a comma, the quoted key, a
  // colon and two quotes make 12 bytes. There must already be a member, as the comma is counted,
  // and `size` must be large enough, or the unsigned subtraction wraps around.
  const size_t rest = size - CompactFile(members).size() - (",\"" + key + "\":\"\"").size();
  members.emplace_back(key, "\"" + std::string(rest, 'f') + "\"");
  std::ranges::sort(members);
}

TEST_F(SettingsTest, AWriteBeyondTheLargestLeavesOutTheLongestUnreadValueOnceTheFileIsKeptBeside) {
  // 501 ones with their commas and brackets come to 1003 bytes, far longer than the other unread
  // value, "[2]".
  std::string list = "[1";
  for (int item = 0; item < 500; ++item) list += ",1";
  list += "]";
  CompactMembers members{{"id", "\"precious\""}, {"list", list}, {"s", "[2]"}};
  Fill(members, "filler", Storage::kLargestFile - 40);
  const std::string full = CompactFile(members);
  ASSERT_EQ(full.size(), Storage::kLargestFile - 40);
  Testing::WriteFile(File(), full);
  Restart();
  ASSERT_THAT(KeptCopies(), testing::IsEmpty()) << "it reads whole";

  // The new member takes 60 bytes where 40 are left, so the file would be 20 too large. Leaving
  // out the list frees about a thousand.
  Settings::Instance().SetString("name", std::string(50, 'n'));
  EXPECT_THAT(KeptCopies(), testing::ElementsAre(full)) << "the file as it was is kept beside";
  Restart();
  const Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetString("id"), "precious");
  EXPECT_EQ(settings.GetString("name"), std::string(50, 'n'));
  EXPECT_TRUE(settings.Has("filler")) << "a value that the game reads stays while one it does not can go";
  const auto written = nlohmann::json::parse(Testing::ReadFile(File()));
  // The shorter unread value stays, since dropping the longest was enough. If it were missing,
  // value would give null and fail the comparison.
  EXPECT_EQ(written.value("s", nlohmann::json()), nlohmann::json::array({2}));
  EXPECT_FALSE(written.contains("list"));
}

// Tells Settings which keys are vital. What follows the @ varies, so those keys are matched by
// their beginning, and the other two must match whole.
bool IsAccountKey(std::string_view key) {
  return key.starts_with("PlatformId@") || key.starts_with("PlatformType@") || key.starts_with("UserID@") ||
         key == "ProgressOwner" || key == "DeviceAccount";
}

TEST_F(SettingsTest, AFileOfVitalKeysAndFillerNearTheLargestTakesANewVitalKeyAndLeavesOutTheLongestFiller) {
  constexpr size_t kMebibyte = 1 << 20;
  CompactMembers members{{"DeviceAccount", "\"" + std::string(8 * kMebibyte, 'd') + "\""},  // vital, and longest
                         {"PlatformId@built-in", "\"5f0c8e2a9b7d4c1e8a6f3b2d1c0e9f8a\""},
                         {"PlatformType@built-in", "6"},
                         {"ProgressOwner", "\"77\""},
                         {"UserID@built-in", "\"77\""},
                         {"fillerA", "\"" + std::string(3 * kMebibyte, 'a') + "\""},
                         {"fillerC", "\"" + std::string(kMebibyte, 'c') + "\""},
                         {"volume", "0.5"}};
  // Takes up what is left below the limit. The test needs this to be longer than "fillerA", so
  // that it is the longest value that is not vital.
  Fill(members, "fillerB", Storage::kLargestFile - 40);
  const std::string full = CompactFile(members);
  ASSERT_EQ(full.size(), Storage::kLargestFile - 40);
  Testing::WriteFile(File(), full);
  Restart();
  // Has to follow the restart and precede the write, because until it is called every value counts
  // as vital and none could be left out.
  Settings::Instance().SetVital(IsAccountKey);

  testing::internal::CaptureStderr();
  // Adds 54 bytes where 40 are left. "DeviceAccount" is the longest value of all but vital, so the
  // longest filler goes in its place.
  Settings::Instance().SetString("PlatformId@other", "0123456789abcdef0123456789abcdef");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr(R"(the value of "fillerB" is left out)"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(R"("fillerA")")));
  EXPECT_THAT(KeptCopies(), testing::ElementsAre(full)) << "the filler that goes is in the copy beside";
  // Leaving out the filler made ample room, so this write drops nothing and needs no second copy.
  Settings::Instance().SetInt("PlatformType@other", 7);
  EXPECT_EQ(KeptCopies().size(), 1) << "what is left fits";

  Restart();
  const Settings& settings = Settings::Instance();
  EXPECT_EQ(settings.GetString("PlatformId@other"), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(settings.GetInt("PlatformType@other"), 7);
  EXPECT_EQ(settings.GetString("DeviceAccount").size(), 8 * kMebibyte);
  for (const char* kept : {"PlatformId@built-in", "PlatformType@built-in", "ProgressOwner", "UserID@built-in",
                           "fillerA", "fillerC", "volume"}) {
    EXPECT_TRUE(settings.Has(kept)) << kept;
  }
  EXPECT_FALSE(settings.Has("fillerB"));
}

TEST_F(SettingsTest, AWriteOfVitalValuesBeyondTheLargestIsToldToThePlayerOnceARun) {
  Settings& settings = Settings::Instance();  // whose values are all vital until the game names them
  // One of these fits, but two together are past the limit whatever else the file holds.
  const std::string half(Storage::kLargestFile / 2 + 1, 'v');
  settings.SetString("a", half);
  EXPECT_EQ(Storage::Instance().PendingTrouble(), Storage::Trouble::None);
  settings.SetString("b", half);
  EXPECT_EQ(Storage::Instance().PendingTrouble(), Storage::Trouble::TooLarge);
  Storage::Instance().ClearTrouble();
  // This write fails too, as "b" is still held in memory, but the player was already told of this
  // run of failures.
  settings.SetInt("c", 1);
  EXPECT_EQ(Storage::Instance().PendingTrouble(), Storage::Trouble::None) << "once a run";
  const auto written = nlohmann::json::parse(Testing::ReadFile(File()));
  EXPECT_EQ(written, nlohmann::json({{"a", half}})) << "the file as it was stays";

  settings.Delete("b");
  // Once "b" is gone the write fits, and it brings "c" along, which had been held in memory since
  // its own write failed.
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(File())), nlohmann::json({{"a", half}, {"c", 1}}));
  settings.SetString("b", half);
  EXPECT_EQ(Storage::Instance().PendingTrouble(), Storage::Trouble::TooLarge) << "a write that succeeded ends the run";
}

TEST_F(SettingsTest, AWriteHeldBackUntilTheFileIsKeptBesideIsToldToThePlayer) {
  class NoCopies : public Platform::FolderStorage {
   public:
    using FolderStorage::FolderStorage;
    bool KeepCopy(std::string_view) override { return false; }  // as when the file cannot be read again
  };
  NoCopies storage(DataDir() / "no-copies");
  const std::string file = R"({"id": "precious", "word": yes})";
  Testing::WriteFile(storage.Folder() / Settings::kFileName, file);
  Settings settings(storage);
  // The file has a word that cannot be read, so a copy is due first. As KeepCopy fails, nothing is
  // written and the trouble is reported.
  settings.SetInt("count", 1);
  EXPECT_EQ(storage.PendingTrouble(), Storage::Trouble::NotKeptBeside);
  storage.ClearTrouble();
  settings.SetInt("count", 2);
  EXPECT_EQ(storage.PendingTrouble(), Storage::Trouble::None) << "once a run";
  EXPECT_EQ(Testing::ReadFile(storage.Folder() / Settings::kFileName), file);
}

// Replays and online matches depend on these draws never changing.
TEST(RandomTest, ASeedFixesTheDrawsAndRangesHold) {
  // The seed is fixed, so the counts below are the same in each run and the bounds cannot fail by
  // chance.
  Random random(42);
  std::vector<int> draws(6);
  for (int& draw : draws) draw = random.Range(0, 100);
  // Pins the exact numbers. A change to the generator or to how Range maps its output shows up
  // here.
  EXPECT_THAT(draws, testing::ElementsAre(76, 41, 44, 26, 95, 40));

  std::map<int, int> counts;
  // The upper end is excluded, so this draws -1, 0 or 1, about 1000 times each. ElementsAre also
  // rules out any fourth value.
  for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
  const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
  using testing::Pair;
  EXPECT_THAT(counts, testing::ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
  // An empty range gives its lower end.
  EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace Engine
