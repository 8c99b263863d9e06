/*
 * Checks the files that keep quest progress and replays, byte for byte and under damage.
 * AchieveBytes and ReplayBytes spell out the expected files, SampleAchieve and SampleReplay hold
 * the same content as values, and the encoders and decoders must turn each into the other. Later
 * tests alter those bytes with Replaced or through the parameters of AchieveBytes. A decoder
 * either returns a record or throws FormatError, and an encoder returns nothing when the content
 * is too large to be read back.
 */
#include <gmock/gmock.h>

#include "core/files/LocalFiles.h"
#include "core/files/RepeatedQuests.h"
#include "engine/base/Random.h"

namespace Vask {
namespace {

/// The bytes of pairs of hexadecimal digits; blanks are for the eye.
std::string Hex(std::string digits) {
  // The digits must come in pairs. Integers in the files have their lowest byte first, so 2c010000
  // stands for 0x12c, which is 300.
  std::erase(digits, ' ');
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) bytes += static_cast<char>(std::stoi(digits.substr(i, 2), {}, 16));
  return bytes;
}

/// Texts shorter than 128 bytes, each after its length.
std::string Texts(std::initializer_list<std::string> texts) {
  std::string bytes;
  for (const std::string& text : texts) bytes += static_cast<char>(text.size()) + text;
  return bytes;
}

// Changes the first match only, so callers include neighbouring bytes to hit the right field. If
// from does not occur, replace throws out_of_range, so a pattern that no longer fits the sample
// fails the test instead of passing unnoticed.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
  return bytes.replace(bytes.find(from), from.size(), to);
}

// The expected files below were worked out by hand from the format, record by record.
const std::string kLibrary = "FiveBanners, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// 0x42 is 66, the length of kLibrary, and has to change with it.
const std::string kStart = Hex("00 01000000 ffffffff 01000000 00000000  0c 02000000 42") + kLibrary;
// 0x79 is 121, the length of the whole text: 53 bytes before the library name, 66 for the name and
// 2 for the closing brackets. The list of commands comes to 117, or 0x75, as its class name is
// four letters shorter.
const std::string kQuestList = Hex("79") + "System.Collections.Generic.List`1[[Vask.MyQuestData, " + kLibrary + "]]";
const std::string kCmdList = Hex("75") + "System.Collections.Generic.List`1[[Vask.CmdBase, " + kLibrary + "]]";
const std::string kListMembers = Hex("03000000") + Texts({"_items", "_size", "_version"}) + Hex("04 00 00");

// Builds the progress file for SampleAchieve. The parameters change only the array behind the day
// list: its stated length, and the bytes that follow its one quest to stand for empty places. The
// list's own size stays 1.
std::string AchieveBytes(const std::string& dayArrayLength = "01000000", const std::string& dayArrayNulls = "") {
  // Objects point to each other by number, and the records follow in that order. The first object
  // of a class spells out its members, and later ones name that object instead: list 4 refers to
  // 3, and quests 8 and 9 refer to 7.
  return kStart +
         // 1: the root
         Hex("05 01000000") + Texts({"Vask.MyAchieve"}) + Hex("02000000") +
         Texts({"myDayQuestList_", "myAchieveQuestList_"}) + Hex("03 03") + kQuestList + kQuestList +
         Hex("02000000  09 03000000  09 04000000") +
         // 3 and 4: the lists
         Hex("04 03000000") + kQuestList + kListMembers + Texts({"Vask.MyQuestData[]"}) +
         Hex("02000000 08 08  09 05000000 01000000 01000000") +
         Hex("01 04000000 03000000  09 06000000 02000000 02000000") +
         // 5 and 6: their arrays
         Hex("07 05000000 00 01000000" + dayArrayLength + "04") + Texts({"Vask.MyQuestData"}) +
         Hex("02000000  09 07000000" + dayArrayNulls) + Hex("07 06000000 00 01000000 02000000 04") +
         Texts({"Vask.MyQuestData"}) + Hex("02000000  09 08000000  09 09000000") +
         // 7 to 9: the quests; the first two share a mission and the last has none
         Hex("05 07000000") + Texts({"Vask.MyQuestData"}) + Hex("07000000") +
         Texts({"questId_", "questConditionType_", "goalProgress_", "currentProgress_", "bGetReward_", "bComplted_",
                "questInfo_"}) +
         Hex("00 00 00 00 00 00 04  08 08 08 08 01 01") + Texts({"MissionEntity"}) + Hex("02000000 02000000") +
         Hex("2c010000 06000000 e8030000 08000000 00 01  09 0a000000") +
         Hex("01 08000000 07000000  2c010000 06000000 e8030000 feffffff 01 00  09 0a000000") +
         Hex("01 09000000 07000000  01000000 00000000 00000000 00000000 00 00  0a") +
         // 10: the mission
         Hex("05 0a000000") + Texts({"MissionEntity"}) + Hex("0b000000") +
         Texts({"id", "nameLocalId", "descLocalId", "slotType", "category", "nextMissionId", "conditionType",
                "conditionValue1", "conditionValue2", "rewardId", "gainExp"}) +
         Hex("0000000000000000000000 0808080808080808080808 02000000") +
         Hex("2c010000 0b000000 0c000000 03000000 02000000 2d010000 06000000 e8030000 07000000 08000000 09000000") +
         Hex("0b");
}

// Has to agree with AchieveBytes field by field: e8030000 there is the goal of 1000, feffffff is
// the progress of -2, and 06000000 is kKills. The equal missions of the first two quests are
// written once, as object 10.
MyAchieve SampleAchieve() {
  constexpr MissionType kKills = MissionType::PvpEnemyKillCnt;
  const MissionEntity mission{300, 11, 12, 3, MissionCategory::Achieve, 301, kKills, 1000, 7, 8, 9};
  return {{{300, kKills, 1000, 8, false, true, mission}}, {{300, kKills, 1000, -2, true, false, mission}, {}}};
}

// Builds the replay file for SampleReplay. The member list is written twice because the first two
// commands have different classes; the third shares the class of the first and only refers to
// object 7.
std::string ReplayBytes() {
  const std::string commandMembers =
      Hex("0a000000") +
      Texts({"cmdType_", "frameIndex_", "unitActivateFrameIndex_", "slotIndex_", "slotIndexByCombineSource_",
             "deckIndex_", "enemyIndex_", "unitClass_", "bFastEnemy_", "bNetPlayer_"}) +
      Hex("00000000000000000000 08080808080808080101 02000000");
  return kStart +
         // 1: the root
         Hex("05 01000000") + Texts({"Vask.ReplayInfo"}) + Hex("04000000") +
         Texts({"randomSeed_", "replayCmdList_", "myCardDeckSettings", "enemyCardDeckSettings"}) +
         Hex("00 03 07 07  08") + kCmdList + Hex("08 08  02000000  78563412  09 03000000  09 04000000  09 05000000") +
         // 3: the list
         Hex("04 03000000") + kCmdList + kListMembers + Texts({"Vask.CmdBase[]"}) +
         Hex("02000000 08 08  09 06000000 03000000 03000000") +
         // 4 and 5: the decks
         Hex("0f 04000000 05000000 08  01000000 02000000 03000000 04000000 05000000") +
         Hex("0f 05000000 05000000 08  00000000 00000000 00000000 00000000 fb000000") +
         // 6: the list's array
         Hex("07 06000000 00 01000000 03000000 04") + Texts({"Vask.CmdBase"}) +
         Hex("02000000  09 07000000  09 08000000  09 09000000") +
         // 7 to 9: the commands
         Hex("05 07000000") + Texts({"Vask.CmdCombineUnit"}) + commandMembers +
         Hex("03000000 64000000 6e000000 0e000000 02000000 04000000 00000000 00000000 00 01") + Hex("05 08000000") +
         Texts({"Vask.CmdCreateEnmey"}) + commandMembers +
         Hex("04000000 00010000 01010000 00000000 00000000 01000000 09000000 02000000 01 00") +
         Hex("01 09000000 07000000  03000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00 00") +
         Hex("0b");
}

// The four bytes of the seed all differ, so a mistake in byte order would show, and 251 does not
// fit a signed byte. The third command has default values, which in the file are its kind, 3,
// followed by zeros.
ReplayInfo SampleReplay() {
  return {0x12345678,
          {{CmdType::CombineUnit, 100, 110, 14, 2, 4, 0, 0, false, true},
           {CmdType::CreateEnemy, 256, 257, 0, 0, 1, 9, 2, true, false},
           CmdCombineUnit()},
          {1, 2, 3, 4, 5},
          {0, 0, 0, 0, 251}};
}

TEST(LocalFilesTest, ProgressMatchesTheBytesWorkedOutByHand) {
  // Writer and reader are each held against the fixed bytes, since a mistake made alike in both
  // would cancel out in a mere round trip.
  EXPECT_EQ(EncodeAchieve(SampleAchieve()), AchieveBytes());
  EXPECT_EQ(DecodeAchieve(AchieveBytes()), SampleAchieve());
}

TEST(LocalFilesTest, AReplayMatchesTheBytesWorkedOutByHand) {
  EXPECT_EQ(EncodeReplay(SampleReplay()), ReplayBytes());
  EXPECT_EQ(DecodeReplay(ReplayBytes()), SampleReplay());
}

TEST(LocalFilesTest, TheSpareRoomOfAListIsPassedOver) {
  // The one quest and the empty places must add up to the stated length: 1 and 1 make 2, then 1
  // and 3 make 4. In the third case 1 and 2147483646 make 2147483647, so a reader must not set
  // aside room by the stated length. The last case states 3 but fills 4 places and is refused.
  EXPECT_EQ(DecodeAchieve(AchieveBytes("02000000", "0a")), SampleAchieve());
  EXPECT_EQ(DecodeAchieve(AchieveBytes("04000000", "0d 03")), SampleAchieve());
  EXPECT_EQ(DecodeAchieve(AchieveBytes("ffffff7f", "0e feffff7f")), SampleAchieve());
  EXPECT_THROW(DecodeAchieve(AchieveBytes("03000000", "0d 03")), Nrbf::FormatError);
}

TEST(LocalFilesTest, EveryKindOfCommandSurvivesAndOneOutOfRangeIsLeftOut) {
  // Also sets bMixNetPlayerSource_, which is not among the ten members listed in ReplayBytes.
  const CmdBase fromSecondLane{
      .cmdType_ = CmdType::CombineUnit, .slotIndexByCombineSource_ = 14, .bMixNetPlayerSource_ = true};
  const ReplayInfo replay{.replayCmdList_ = {CmdCreateUnit(), CmdUpgradeUnit(), CmdCombineUnit(), fromSecondLane,
                                             CmdCreateEnmey(), CmdCreateMiddleBossEnemy(), CmdCreateEnemyByBoss(),
                                             CmdCreaetEnemyForPlayer()}};
  ReplayInfo withBadOne = replay;
  withBadOne.replayCmdList_.push_back({.cmdType_ = CmdType::UpgradeUnit, .slotIndex_ = 5});
  // The writer leaves the bad command out rather than failing, since the reader would refuse the
  // whole file over a level-up of deck slot 5.
  EXPECT_EQ(DecodeReplay(EncodeReplay(withBadOne).value()), replay);
  EXPECT_EQ(DecodeReplay(EncodeReplay({}).value()), ReplayInfo());
}

TEST(LocalFilesTest, RefusesWhatTheGameWouldNotHaveWritten) {
  const std::string good = ReplayBytes();
  const CmdBase levelUp{
      .cmdType_ = CmdType::UpgradeUnit, .frameIndex_ = 77, .unitActivateFrameIndex_ = 78, .slotIndex_ = 3};
  const std::string goodLevelUp = EncodeReplay({.replayCmdList_ = {levelUp}}).value();
  // The unaltered file must read well, so that the refusals below are due to the altered slot
  // alone.
  ASSERT_EQ(DecodeReplay(goodLevelUp).replayCmdList_, std::vector{levelUp});
  // Each case changes one thing in a good file. The limits that follow are slots 0 to 14 and deck
  // slots 0 to 4. The bytes before a field serve to find it: 6e000000 is frame 110, just ahead of
  // the slot, and 4e000000 is frame 78 in the level-up. The short deck loses a card along with its
  // count, so its layout stays valid and only the number of cards is wrong.
  const std::pair<const char*, std::string> cases[] = {
      {"the other file", AchieveBytes()},
      {"bytes after the end", good + "x"},
      {"an unknown class", Replaced(good, "CmdCombineUnit", "CmdCombineUnix")},
      {"a kind that is not its class's", Replaced(good, Hex("03000000 64000000"), Hex("01000000 64000000"))},
      {"slot 15", Replaced(good, Hex("6e000000 0e000000"), Hex("6e000000 0f000000"))},
      {"deck slot 5", Replaced(good, Hex("0e000000 02000000 04000000"), Hex("0e000000 02000000 05000000"))},
      {"a merge onto slot -1", Replaced(good, Hex("6e000000 0e000000"), Hex("6e000000 ffffffff"))},
      {"a merge from slot -1", Replaced(good, Hex("0e000000 02000000"), Hex("0e000000 ffffffff"))},
      {"a level-up of deck slot -1", Replaced(goodLevelUp, Hex("4e000000 03000000"), Hex("4e000000 ffffffff"))},
      {"a level-up of deck slot 5", Replaced(goodLevelUp, Hex("4e000000 03000000"), Hex("4e000000 05000000"))},
      {"a negative frame", Replaced(good, Hex("6e000000"), Hex("6e0000ff"))},
      {"a list beyond its array", Replaced(good, Hex("09 06000000 03000000"), Hex("09 06000000 04000000"))},
      {"a list inside itself", Replaced(good, Hex("09 08000000"), Hex("09 03000000"))},
      {"a short deck", Replaced(good, Hex("05000000 08 01000000"), Hex("04000000 08"))},
  };
  for (const auto& [what, bytes] : cases) EXPECT_THROW(DecodeReplay(bytes), Nrbf::FormatError) << what;
}

TEST(LocalFilesTest, EveryQuestThatAFileNamesCountsTowardTheBoundHoweverOftenItIsTheSame) {
  struct Case {
    std::uint32_t times;
    bool sharedArray;
    std::size_t bound;
    std::size_t quests;  ///< none when refused
  };
  // Repeats count in full because each becomes a quest of its own in the result. An array of 2
  // shared by both lists gives 4 quests, so a bound of 4 passes and 3 is refused. Otherwise a
  // small file could grow into a very large record.
  for (const auto& [times, sharedArray, bound, quests] :
       {Case{3, false, 3, 3}, Case{3, false, 2, 0}, Case{2, true, 4, 4}, Case{2, true, 3, 0}}) {
    const std::string bytes = Testing::RepeatedQuests(times, sharedArray);
    SCOPED_TRACE(testing::Message() << times << " times, shared " << sharedArray << ", bound " << bound);
    if (quests == 0) {
      EXPECT_THROW(DecodeAchieveUpTo(bytes, bound), Nrbf::FormatError);
      continue;
    }
    const MyAchieve read = DecodeAchieveUpTo(bytes, bound);
    EXPECT_EQ(read.myDayQuestList_.size() + read.myAchieveQuestList_.size(), quests);
    EXPECT_EQ(DecodeAchieve(bytes), read) << "the game's bound is far above";
  }

  const std::string replay = EncodeReplay({.replayCmdList_ = {CmdCreateUnit(), CmdCreateUnit()}}).value();
  EXPECT_EQ(DecodeReplayUpTo(replay, 2).replayCmdList_.size(), 2u);
  EXPECT_THROW(DecodeReplayUpTo(replay, 1), Nrbf::FormatError);
}

// What the writer writes, the reader takes: at the most quests, each with a mission of its own, and at the most
// commands that a file holds.
TEST(LocalFilesTest, TheWriterWritesNothingThatTheReaderRefuses) {
  MyAchieve achieve;
  for (int id = 0; std::cmp_less(id, kMostQuests); ++id)
    achieve.myAchieveQuestList_.push_back(MyQuestData::Of({.id = id, .nextMissionId = id + 1, .conditionValue1 = id}));
  const std::optional<std::string> written = EncodeAchieve(achieve);
  ASSERT_TRUE(written);
  // EXPECT_TRUE keeps a failure from printing every quest.
  EXPECT_TRUE(DecodeAchieve(*written) == achieve);
  // The extra quest goes into the other list, which shows that the bound covers both lists
  // together.
  achieve.myDayQuestList_.emplace_back();
  EXPECT_FALSE(EncodeAchieve(achieve));

  // The first command of a class takes more than the rest, so a file holds a few less than the bound.
  const CmdBase summon{.cmdType_ = CmdType::CreateUnit, .frameIndex_ = 1};
  ReplayInfo replay{.replayCmdList_ = {summon}};
  const std::size_t first = EncodeReplay(replay).value().size();
  replay.replayCmdList_.push_back(summon);
  // The cost of one more command of a known class. In ReplayBytes such a command takes 5 bytes for
  // the reference in the array and 43 for the object, 48 in all.
  const std::size_t each = EncodeReplay(replay).value().size() - first;
  // The division gives how many further commands fit after the first, rounded down, and the 1 is
  // the first itself. With room for 100 more bytes at 48 each, that would be 2 more and 3 in all.
  replay.replayCmdList_.resize((Engine::Storage::kLargestFile - first) / each + 1, summon);
  const std::optional<std::string> largest = EncodeReplay(replay);
  ASSERT_TRUE(largest);
  // One more command would pass the limit, so this is the fullest file and not just one that fits.
  EXPECT_GT(largest->size() + each, Engine::Storage::kLargestFile);
  EXPECT_TRUE(DecodeReplay(*largest) == replay) << "a whole replay of the largest file reads";
  replay.replayCmdList_.push_back(summon);
  EXPECT_FALSE(EncodeReplay(replay));
}

// Anything but a record or a FormatError fails the test; the sanitizers watch for the rest.
TEST(LocalFilesTest, DamagedBytesNeverCrashTheReader) {
  const auto damage = [](const std::string& good, auto decode) {
    // The fixed seed makes a failure repeatable.
    Engine::Random random(1);
    for (std::size_t at = 0; at < good.size(); ++at) {
      // Every file cut short must be refused, from the empty one to the one that lacks just its
      // last byte.
      EXPECT_THROW(decode(good.substr(0, at)), Nrbf::FormatError);
      // The low values are likely to turn a byte into another kind of record, while 0xFF and 0x7F
      // make counts and numbers negative or very large. A changed byte may still give a readable
      // file, so no exception is demanded here.
      for (const int value : {0xFF, 0x7F, random.Range(0, 16)}) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(value);
        try {
          decode(bytes);
        } catch (const Nrbf::FormatError&) {
          continue;
        }
      }
    }
  };
  // This form has spare places in its array, so the record that counts them gets damaged as well.
  damage(AchieveBytes("04000000", "0d 03"), DecodeAchieve);
  damage(ReplayBytes(), DecodeReplay);
}

}  // namespace
}  // namespace Vask
