/*
 * Tests how quest progress is counted, saved and read back, using real files in a temporary
 * folder. A report through UpdateMissionProgress raises the matching quests, tells the subscribers
 * and then saves, and LoadAchieve replaces the record in memory with the file's. The tests
 * therefore change or empty the record between the two, so that a load has something to prove.
 * They also feed in damaged, altered and huge files, try records too large to write, and kill a
 * process while it saves.
 */
#include <csignal>
#include <optional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "core/SharedStateTest.h"
#include "core/files/LocalFiles.h"
#include "core/files/RepeatedQuests.h"
#include "platform/files/FolderStorage.h"
#include "support/Memory.h"
#include "support/Paths.h"

namespace Vask {
namespace {

constexpr MissionType kKills = MissionType::PvpEnemyKillCnt;
constexpr std::uintmax_t kLargestFile = Engine::Storage::kLargestFile;

class MissionProgressTest : public Testing::SharedStateTest {
 protected:
  static MyQuestData Quest(int id, MissionType type, int goal) {
    return MyQuestData::Of({.id = id, .conditionType = type, .conditionValue1 = goal});
  }

  // The order of these members matters: storage_ takes its path from dir_, so dir_ must be built
  // first and destroyed last.
  Testing::TempDir dir_;
  Platform::FolderStorage storage_{dir_.Path()};
  // A reference into the shared data, so assigning to quests_ sets the record that data_ counts,
  // saves and loads.
  MyAchieve& quests_ = data_.myAchieve_g;
};

TEST_F(MissionProgressTest, EveryQuestOfTheTypeCountsUpToItsGoal) {
  // The first list holds the daily quests 1 to 3, the second the achievement 4.
  quests_ = {{Quest(1, kKills, 10), Quest(2, MissionType::PvpWinCnt, 10), Quest(3, kKills, 20)},
             {Quest(4, kKills, INT32_MAX)}};
  data_.GetMyDayQuest(3)->bGetReward_ = true;
  data_.UpdateMissionProgress(kKills, 8);
  data_.UpdateMissionProgress(kKills, 5);
  // The reports of 8 and 5 make 13. Quest 1 stops at its goal of 10, quest 2 has another type, and
  // quest 3 reaches 13 although its reward is already taken.
  EXPECT_EQ(data_.GetMyDayQuest(1)->currentProgress_, 10);
  EXPECT_EQ(data_.GetMyDayQuest(2)->currentProgress_, 0);
  EXPECT_EQ(data_.GetMyDayQuest(3)->currentProgress_, 13);

  // Quest 4 stands at 13, so a plain addition would overflow. It has to stop at its goal, which is
  // the largest int.
  data_.UpdateMissionProgress(kKills, INT32_MAX);
  EXPECT_EQ(data_.GetMyAchieve(4)->currentProgress_, INT32_MAX);
  EXPECT_EQ(data_.GetMyDayQuest(1)->currentProgress_, 10);
}

TEST_F(MissionProgressTest, WhatTheMissionPageMarksIsSavedAndAPageThatIsGoneIsNotCalled) {
  quests_.myAchieveQuestList_ = {Quest(1, kKills, 1)};
  int redraws = 0;
  {
    Engine::Object page;
    data_.missionProgressChanged_.Subscribe(&page, [&] {
      ++redraws;
      // The mark is set inside the callback, so it reaches the file only if subscribers are told
      // before the save. The comparison after loading proves that order.
      data_.GetMyAchieve(1)->bComplted_ = true;
    });
    data_.UpdateMissionProgress(kKills, 1);
  }
  // Memory is emptied here, so what LoadAchieve brings back must come from the file.
  const MyAchieve saved = std::exchange(quests_, {});
  ASSERT_TRUE(data_.LoadAchieve());
  EXPECT_EQ(quests_, saved);

  quests_ = {};
  data_.UpdateMissionProgress(kKills, 1);
  // The page was destroyed at the end of its block, so this second report must leave the count at
  // 1.
  EXPECT_EQ(redraws, 1);
  // The old quests go back into memory so that the load has to replace them with the empty record
  // just saved.
  quests_ = saved;
  ASSERT_TRUE(data_.LoadAchieve()) << "a report that matches nothing saves too, and a shorter file is whole";
  EXPECT_EQ(quests_, MyAchieve());
}

TEST_F(MissionProgressTest, AFileThatCannotBeReadIsSetAsideAndCountsAsMissing) {
  quests_.myDayQuestList_ = {Quest(1, kKills, 1)};
  EXPECT_FALSE(data_.LoadAchieve());
  EXPECT_FALSE(data_.LoadReplay());

  data_.replayInfo_g.replayCmdList_ = {CmdCreateUnit()};
  data_.SaveReplay();
  const std::string replay = Testing::ReadFile(dir_ / "replay.dat");
  // A replay is a well-formed file but holds the wrong kind of record, so the load must refuse it
  // and leave the quests in memory alone.
  Testing::WriteFile(dir_ / "achieve.dat", replay);
  EXPECT_FALSE(data_.LoadAchieve());
  EXPECT_EQ(quests_.myDayQuestList_.size(), 1u);
  EXPECT_FALSE(storage_.Exists("achieve.dat"));
  EXPECT_EQ(storage_.Read("achieve.dat.damaged"), replay);

  data_.replayInfo_g = {};
  EXPECT_TRUE(data_.LoadReplay());
  EXPECT_EQ(data_.replayInfo_g.replayCmdList_.size(), 1u);
}

// The format can say more than a record holds; the next save would drop it, so the file as it came stays beside.
TEST_F(MissionProgressTest, AFileThatSaysMoreThanTheRecordIsReadAndKeptBeside) {
  quests_ = {{Quest(1, kKills, 5)}, {}};
  data_.SaveAchieve();
  const std::string saved = Testing::ReadFile(dir_ / "achieve.dat");
  // The day list: its array, its size and its count of changes.
  const std::string dayList("\x09\x05\0\0\0\x01\0\0\0\x01\0\0\0", 13);
  // Both cases below overwrite these 13 bytes in place, so the pattern must be present. The
  // lengths are given explicitly because a string built from the bare literal would end at its
  // first zero byte.
  ASSERT_NE(saved.find(dayList), std::string::npos);
  const std::pair<std::string, size_t> cases[] = {
      {std::string("\x09\x05\0\0\0\x01\0\0\0\x07\0\0\0", 13), 1},  // a count of changes that no reader uses
      {std::string("\x09\x05\0\0\0\0\0\0\0\0\0\0\0", 13), 0},      // a quest past the list's size
  };
  for (const auto& [list, quests] : cases) {
    std::string bytes = saved;
    // replace changes bytes itself, so the comparison with the copy kept beside uses the altered
    // content.
    Testing::WriteFile(dir_ / "achieve.dat", bytes.replace(bytes.find(dayList), dayList.size(), list));
    ASSERT_TRUE(data_.LoadAchieve());
    EXPECT_EQ(quests_.myDayQuestList_.size(), quests);
    EXPECT_EQ(storage_.Read("achieve.dat.damaged"), bytes);
    EXPECT_EQ(storage_.PendingTrouble(), Engine::Storage::Trouble::ReadInPart);
    // Cleared after each case; otherwise the leftover copy and trouble could make the next case
    // pass.
    storage_.Remove("achieve.dat.damaged");
    storage_.ClearTrouble();
  }

  data_.SaveAchieve();
  ASSERT_TRUE(data_.LoadAchieve());
  EXPECT_FALSE(storage_.Exists("achieve.dat.damaged")) << "what the game wrote is read whole";
}

// Each time a file names a quest the game builds a copy of it: a file as large as any may name one a few million times.
TEST_F(MissionProgressTest, AFileThatNamesOneQuestMillionsOfTimesIsSetAsideWithinAFewHundredMegabytes) {
  constexpr std::uintmax_t kFewHundredMegabytes = 300 << 20;
  const std::string& file = data_.achieveFile_;
  quests_ = {{Quest(1, kKills, 1)}, {}};
  // Each further mention takes 5 bytes. With room for 52 bytes, 10 mentions fit and 2 bytes
  // remain, so one more would pass the limit, which is what the assertion below confirms.
  const auto times = static_cast<std::uint32_t>((kLargestFile - Testing::RepeatedQuests(0).size()) / 5);
  for (const bool sharedArray : {false, true}) {
    const std::string bytes = Testing::RepeatedQuests(times, sharedArray);
    ASSERT_GT(bytes.size() + 5, kLargestFile);
    storage_.Write(file, bytes);
    {
      // The block ends the measurement before the checks below read the large file again.
      const Testing::MemoryBound memory(kFewHundredMegabytes * 2);
      EXPECT_FALSE(data_.LoadAchieve());
      EXPECT_LT(memory.PeakGrowth(), kFewHundredMegabytes) << "shared " << sharedArray;
    }
    EXPECT_EQ(quests_.myDayQuestList_.size(), 1u);
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of content.
    EXPECT_TRUE(storage_.Read(file + ".damaged") == bytes) << "kept beside as it was";
    EXPECT_EQ(storage_.PendingTrouble(), Engine::Storage::Trouble::Damaged);
    storage_.Remove(file + ".damaged");
    storage_.ClearTrouble();
  }
}

TEST_F(MissionProgressTest, ARecordThatItsReaderWouldRefuseIsNotWrittenAndTheFileStaysAsItWas) {
  quests_ = {{Quest(1, kKills, 5)}, {}};
  data_.SaveAchieve();
  data_.replayInfo_g.replayCmdList_ = {CmdCreateUnit()};
  ASSERT_TRUE(data_.SaveReplay());
  const std::string progress = *storage_.Read(data_.achieveFile_);
  const std::string replay = *storage_.Read("replay.dat");
  int reports = 0;
  Engine::Object toast;
  storage_.troubled.Subscribe(&toast, [&] { ++reports; });

  // Together with the one daily quest this makes kMostQuests + 1 quests, a record that must be
  // refused. Two reports try to save it, yet the trouble may be announced once.
  quests_.myAchieveQuestList_.assign(kMostQuests, Quest(2, kKills, 5));
  data_.UpdateMissionProgress(kKills, 1);
  data_.UpdateMissionProgress(kKills, 1);
  EXPECT_TRUE(storage_.Read(data_.achieveFile_) == progress) << "the progress file stays as it was";
  EXPECT_EQ(storage_.PendingTrouble(), Engine::Storage::Trouble::TooLarge);
  EXPECT_EQ(reports, 1) << "once is enough";

  data_.replayInfo_g.replayCmdList_.assign(kMostCommands, CmdCreateUnit());
  EXPECT_FALSE(data_.SaveReplay());
  EXPECT_TRUE(storage_.Read("replay.dat") == replay) << "the replay stays as it was";
}

TEST_F(MissionProgressTest, AProcessKilledWhileSavingLeavesTheOldProgressOrTheNew) {
  // Goals this high are never reached, so each report changes the progress. Both quests get the
  // same reports and must stay equal.
  quests_.myAchieveQuestList_ = {Quest(1, kKills, INT32_MAX), Quest(2, kKills, INT32_MAX)};
  data_.SaveAchieve();
  for (int round = 0; round < 40; ++round) {
    const int before = data_.GetMyAchieve(1)->currentProgress_;
    // The pipe serves as a signal: the child closes its writing end after its first report, and
    // the parent's read then returns 0.
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    // The child never leaves this branch, so it cannot run on into the rest of the test; it ends
    // by the kill or the alarm.
    if (game == 0) {
      alarm(10);  // in case the test itself dies
      std::optional<Engine::Storage::DeferralScope> battle;
      if (round % 2 == 1) battle.emplace(storage_);  // as in a battle
      data_.UpdateMissionProgress(kKills, 1);
      close(started[1]);
      while (true) data_.UpdateMissionProgress(kKills, 1);
    }
    // The parent must close its own copy of the writing end, or the read below would wait forever.
    close(started[1]);
    char nothing = 0;
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    // The delay grows from 0 to 1443 microseconds over the 40 rounds, so the kill lands at
    // different moments of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(37 * round));
    kill(game, SIGKILL);
    // Waits until the child is really gone, so nothing writes to the file while it is loaded.
    waitpid(game, nullptr, 0);

    ASSERT_TRUE(data_.LoadAchieve()) << "round " << round;
    // The child had finished one report before the signal, so at least that one must have
    // survived. The loaded progress is where the next round starts.
    EXPECT_GT(data_.GetMyAchieve(1)->currentProgress_, before);
    // Unequal counts would mean a file mixed from two saves.
    EXPECT_EQ(data_.GetMyAchieve(1)->currentProgress_, data_.GetMyAchieve(2)->currentProgress_);
  }
}

}  // namespace
}  // namespace Vask
