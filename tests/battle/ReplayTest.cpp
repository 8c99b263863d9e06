#include <chrono>

#include <fmt/format.h>

#include "app/FramePacer.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/draw/Painter.h"
#include "match/CmdHandler.h"
#include "support/BattleCourse.h"
#include "support/BattleTest.h"

namespace Testing {
namespace {
using namespace Vask;
using namespace testing;
using namespace std::chrono_literals;

constexpr int kTicksPerMove = 35;
constexpr int kLongestBattleSeconds = 900;
/// A replay that runs this long past the end of its battle is another battle.
constexpr int kOvertimeTicks = 60 * 60;

using WindowClock = App::FramePacer::Clock;

constexpr Deck kComputersDeck{172, 30, 184, 115, 80};

int Frame() { return CmdHandler::Instance()->frameIndex_; }

class ReplayTest : public BattleTest {
 protected:
  /// Plays the battle from its delay to its end, with the simple player for the first seconds of it and then with
  /// nobody, so that it ends by itself.
  Course Play(BattleKind kind, std::optional<int> id, int playingSeconds) {
    Enter(kind, id);
    Course course;
    int ticksToMove = 0;
    while (!Battle().bGameOver_) {
      if (Battle().playTime_ > kLongestBattleSeconds) throw std::runtime_error("the battle does not end");
      if (Battle().bStart_ && Battle().playTime_ < playingSeconds && --ticksToMove <= 0) {
        PlayOneMove();
        ticksToMove = kTicksPerMove;
      }
      Tick();
      course.Note();
    }
    course.End();
    return course;
  }

  /// Plays the kept replay as the lobby starts it, one tick after another or as a window would.
  Course Watch(const Course& battle, const std::function<void(Course&)>& run = {}) {
    EnterReplay();
    Course course;
    if (run) {
      run(course);
    } else {
      for (int limit = Limit(battle); !Battle().bGameOver_ && Frame() < limit;) {
        Tick();
        course.Note();
      }
    }
    course.End();
    return course;
  }

  /// The game's loop of frames, with a clock that jumps by these steps in turn and a drawing after each frame.
  void RunAsAWindow(const Course& battle, Course& course, const std::vector<WindowClock::duration>& steps) {
    auto now = WindowClock::time_point{1h};
    App::FramePacer pacer(now);
    for (size_t frame = 0; !Battle().bGameOver_ && Frame() < Limit(battle); ++frame) {
      now += steps[frame % steps.size()];
      for (int ticks = pacer.TakeTicks(now, Time::Scale()); ticks > 0 && !Battle().bGameOver_; --ticks) {
        Tick();
        course.Note();
      }
      Painter::Instance().DrawFrame();
    }
  }

 private:
  static int Limit(const Course& battle) { return battle.LastFrame() + kOvertimeTicks; }
};

struct Case {
  const char* name;
  BattleKind kind;
  std::optional<int> id = {};
  bool againstTheComputer = false;  ///< a quick match that found nobody
  int playingSeconds = kLongestBattleSeconds;
};

TEST_F(ReplayTest, EveryKindOfBattlePlaysAgainAsItWent) {
  const Case cases[] = {{"practice duel", BattleKind::Practice},
                        {"quick match", BattleKind::Practice, {}, true},
                        {"history stage", BattleKind::History, 3},
                        {"co-operative practice", BattleKind::CoopPractice, {}, false, 60}};
  for (const Case& kind : cases) {
    SCOPED_TRACE(kind.name);
    if (kind.againstTheComputer) UseOpponent(kComputersDeck);
    const Course battle = Play(kind.kind, kind.id, kind.playingSeconds);
    ExpectSameBattle(battle, Watch(battle));
  }
}

TEST_F(ReplayTest, AReplayDealsTheDecksOfItsBattleAndAnOlderRecordThePresentOnes) {
  const Deck played = Data().myInfo_g.CurrentDeck();
  const auto dealt = [](PlayerState side) {
    Deck ids{};
    for (size_t slot = 0; slot < ids.size(); ++slot) ids[slot] = BoardOf(side).myGeneralDeck[slot].generalInfo->id;
    return ids;
  };
  StartQuiet(BattleKind::CoopPractice);
  Battle().GameOver(false);
  const ReplayInfo record = Data().replayInfo_g;
  EXPECT_EQ(record.randomSeed_, Data().myRandomSeed_g);
  EXPECT_EQ(record.myCardDeckSettings, played);
  EXPECT_EQ(record.enemyCardDeckSettings, dealt(kNet));

  UseDeck(kComputersDeck);
  EnterReplay();
  EXPECT_EQ(dealt(kMine), played);
  EXPECT_EQ(dealt(kNet), record.enemyCardDeckSettings);
  EXPECT_EQ(Data().myRandomSeed_g, record.randomSeed_);

  Data().replayInfo_g = {.replayCmdList_ = record.replayCmdList_};
  ASSERT_TRUE(Data().SaveReplay());
  EnterReplay();
  EXPECT_EQ(dealt(kMine), kComputersDeck);
  EXPECT_NE(Data().myRandomSeed_g, record.randomSeed_);
}

/// The mode that the battle plays in and the cards that each side is dealt, with their strength.
std::string Dealt() {
  const DataMgr& data = DataMgr::Instance();
  std::string text = fmt::format("co-operative {} computer {} history {} stage {}", data.bCooperationMode_g,
                                 data.bPvpBotMode_g, data.bStageHistoryMode_g, data.stageId_g);
  for (const PlayerState side : {kMine, kNet}) {
    for (const GeneralData& card : Board::Of(side).myGeneralDeck) {
      text += fmt::format(" {}/{}/{}/{}", card.generalInfo->id, card.cardClassLevel, card.awakenLevel, card.ap_);
    }
  }
  return text;
}

// A search or a battle after the recorded one leaves its own mode set, and a match with the computer its cards.
TEST_F(ReplayTest, AReplayIsItsBattleWhateverLaterMatchesLeftSet) {
  const auto afterAComputerMatch = [] {
    Data().ClearModeFlags();
    Data().bPvpBotMode_g = true;
    Data().enemyTeamCardDeckClassLevels_g.fill(9);
    Data().enemyTeamCardDeckAwakenLevels_g.fill(3);
  };
  const auto afterACooperativeSearch = [] {
    Data().ClearModeFlags();
    Data().bPvpMode_g = Data().bCooperationMode_g = true;
  };
  struct Later {
    Case battle;
    std::function<void()> leave;
  };
  const Later cases[] = {{{"practice duel", BattleKind::Practice}, afterAComputerMatch},
                         {{"quick match", BattleKind::Practice, {}, true}, afterACooperativeSearch},
                         {{"history stage", BattleKind::History, 3}, afterAComputerMatch},
                         {{"co-operative practice", BattleKind::CoopPractice}, afterAComputerMatch}};
  for (const auto& [battle, leave] : cases) {
    SCOPED_TRACE(battle.name);
    if (battle.againstTheComputer) UseOpponent(kComputersDeck);
    StartQuiet(battle.kind, battle.id);
    const std::string dealt = Dealt();
    Battle().GameOver(false);
    leave();
    EnterReplay();
    EXPECT_EQ(Dealt(), dealt);
  }
}

// Between a battle and its replay the player may raise a card's class or awaken it, which also raises the critical
// damage: the replay deals the cards as strong as they were, on both lanes of a nation battle.
TEST_F(ReplayTest, AReplayDealsThePlayersCardsAtTheLevelsTheyFoughtAt) {
  const auto strength = [] { return fmt::format("{} critical {}", Dealt(), Data().totalCriticalDamage_g); };
  const Case cases[] = {{"practice duel", BattleKind::Practice}, {"occupation", BattleKind::Occupy}};
  for (const Case& battle : cases) {
    SCOPED_TRACE(battle.name);
    UseDeck(kComputersDeck, 2);
    StartQuiet(battle.kind, battle.id);
    const std::string dealt = strength();
    Battle().GameOver(false);
    for (const int id : kComputersDeck) {
      Data().myInfo_g.GetMyCardDeck(id)->classLevel = 6;
      Data().myInfo_g.GetMyCardDeck(id)->awakenLevel_ = 1;
    }
    Data().ResetCriticalDamage();
    EnterReplay();
    EXPECT_EQ(strength(), dealt);
  }
}

// A stage's castle holds as many blows as the account's level, which the stage itself may raise.
TEST_F(ReplayTest, AStageReplayedAfterALevelUpHasTheCastleItWasFoughtWith) {
  StartQuiet(BattleKind::History, 3);
  const int castle = Battle().playerCastleHp_;
  Battle().GameOver(true);
  Data().myInfo_g.accountLevel_ += 4;
  EnterReplay();
  EXPECT_EQ(Battle().playerCastleHp_, castle);
}

// What the settings keep of the battle may be cut or altered: the replay then plays in the present mode, if never as a
// match, rather than in one that the record does not tell.
TEST_F(ReplayTest, AHugeKeptValueIsRefusedWithALineOfItsStartAndLength) {
  StartQuiet(BattleKind::Practice);
  Battle().GameOver(false);
  const std::string huge(4 << 20, '7');
  for (const char* key : {"ReplayBattle", "ReplayOpponent"}) Settings::Instance().SetString(key, huge);
  testing::internal::CaptureStderr();
  EnterReplay();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_LT(log.size(), 4096U) << "the log holds the values whole";
  EXPECT_THAT(log, testing::HasSubstr(fmt::format("({} bytes)", huge.size())));
}

TEST_F(ReplayTest, ABattleThatTheSettingsDoNotTellPlaysInThePresentModeAndNotAsAMatch) {
  StartQuiet(BattleKind::Practice);
  Battle().GameOver(false);
  const auto leaveAComputerMatchInCooperation = [] {
    Data().ClearModeFlags();
    Data().bPvpBotMode_g = Data().bCooperationMode_g = true;
  };
  leaveAComputerMatchInCooperation();
  EnterReplay();
  ASSERT_FALSE(Data().bCooperationMode_g || Data().bPvpBotMode_g) << "the kept battle is read";
  for (const char* stored : {"0 0 0 0 0 100 1 1 1 1 1 0 0 0 0",      // a number short
                             "0 0 0 0 0 100 1 1 1 1 1 0 0 0 0 0 0",  // one over
                             "0 0 0 0 0 100 1 1 1 1 1 0 0 0 0 x",    // not a number
                             "0 0 0 0 0 100 1 1 1 1 1 0 0 0 0 0 ",   // a space after the last
                             "64 0 0 0 0 100 1 1 1 1 1 0 0 0 0 0",   // a mode that the game lacks
                             "2 0 0 0 0 100 0 1 1 1 1 0 0 0 0 0",    // a card below the first class
                             "2 0 0 0 0 100 1 1 1 1 1 0 0 0 0 7",    // beyond the last awakening
                             "17 0 0 50 0 100 1 1 1 1 1 0 0 0 0 0",  // a conquest beyond the last region
                             "33 0 0 0 5 100 1 1 1 1 1 0 0 0 0 0",   // a revolt beyond the last
                             "10 3 0 0 0 100 1 1 1 1 1 0 0 0 0 0",   // a history stage against the computer
                             "16 0 0 0 0 100 1 1 1 1 1 0 0 0 0 0",   // an occupation without its stage's waves
                             // the player's card below the first class
                             "0 0 0 0 0 100 1 1 1 1 1 0 0 0 0 0 1 100 0 1 1 1 1 0 0 0 0 0",
                             // no account level
                             "0 0 0 0 0 100 1 1 1 1 1 0 0 0 0 0 0 100 1 1 1 1 1 0 0 0 0 0"}) {
    SCOPED_TRACE(stored);
    Settings::Instance().SetString("ReplayBattle", stored);
    leaveAComputerMatchInCooperation();
    EnterReplay();
    EXPECT_TRUE(Data().bCooperationMode_g && !Data().bPvpBotMode_g && !Data().bPvpMode_g);
    EXPECT_FALSE(Data().IsTwoLaneMode()) << "a stage or nation battle that the record does not tell";
  }
}

// The window runs as many ticks as the time that passed asks for, and draws in between: the battle never sees it.
TEST_F(ReplayTest, AReplayInAWindowAtAnUnevenRateAndTwiceTheSpeedIsTheSameBattle) {
  const Course battle = Play(BattleKind::History, 3, kLongestBattleSeconds);
  ExpectSameBattle(battle, Watch(battle, [&](Course& course) {
                     Time::SetScale(2);
                     RunAsAWindow(battle, course, {4ms, 33ms, 16ms, 250ms, 1ms, 17ms, 90ms, 16ms});
                   }));
}

}  // namespace
}  // namespace Testing
