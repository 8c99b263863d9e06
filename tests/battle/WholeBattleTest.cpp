/*
 * Plays battles through the pilot, from the launch to the result. The parameterised test launches
 * a mode by name, ticks until the battle starts, makes moves for a while and then strips the board
 * of its units, so that the battle runs into a loss. Another test launches as a logged-in guest
 * and looks at the stamina spent and the stage recorded. The script tests feed text commands to a
 * pilot that RunScript builds in a temporary folder, and judge its answers as one string.
 */
#include <sstream>

#include "app/pilot/PilotCommands.h"
#include "board/BattleAIHandler.h"
#include "support/BattleTest.h"

namespace Testing {
namespace {
using namespace Vask;
using namespace testing;

class WholeBattleTest : public BattleTest, public WithParamInterface<const char*> {};

TEST_P(WholeBattleTest, PlaysFromThePilotsStartToTheResult) {
  // The parse result is dereferenced, so a name listed at the instantiation has to be one that the
  // parser knows.
  App::LaunchBattle(GetPilot(), *App::ParseBattleKind(GetParam()));
  TickUntil([] { return Battle().bStart_; });
  // The defence gives up after a while, so that the battle is a short one.
  while (Battle().playTime_ < 15) {
    PlayOneMove();
    Tick(35);
  }
  EXPECT_GT(Local().UnitCount(), 0);
  Shot(GetParam());
  ExpectSoundScreen();
  // Iterates over a copy, so that taking units off the board can't upset the loop.
  for (Turret* unit : std::vector(Local().buildedUnitTurrets)) Local().RemoveUnit(*unit);
  if (Battle().IsCoopLayout()) {
    BattleAIHandler::Instance()->EndBattle();
    for (Turret* unit : std::vector(Second().buildedUnitTurrets)) Second().RemoveUnit(*unit);
  }

  TickUntil([] { return Battle().bGameOver_; }, 60 * 120);
  EXPECT_FALSE(Battle().bWinPlayer_);
  TickUntilShown(Data().bNationOccupyMode_g || Data().bNationSuppressMode_g ? "ResultChallengeUI" : "ResultUI");
  ExpectSoundScreen();
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeBattleTest,
                         Values("practice", "coop-practice", "general", "history", "occupy", "suppress"));

using LoggedInBattleTest = Journey;

TEST_F(LoggedInBattleTest, ThePilotsStartPaysItsEntryAndTheServerTakesTheResult) {
  JoinAsGuest();
  // A reference, so that the stamina and the stage read further down are the current ones and not
  // those at login.
  const MyInfo& me = DataMgr::Instance().myInfo_g;
  EXPECT_THROW(App::LaunchBattle(GetPilot(), BattleKind::History, 400), App::LaunchError) << "not reached yet";
  EXPECT_EQ(Scene(), "SceneLobby");

  const int stamina = me.stamina_;
  App::LaunchBattle(GetPilot(), BattleKind::History, 1);
  EXPECT_LT(me.stamina_, stamina);
  TickUntil([] { return BattleMainMgr::Instance()->bStart_; });
  BattleMainMgr::Instance()->GameOver(true);
  TickUntilShown("GameOverUI");
  EXPECT_EQ(me.myStageHistoryHighStageIndex_[0], 1);
}

std::string RunScript(const std::string& script, WallClock::Instant start) {
  const TempDir folder;
  App::Options options;
  options.dataDir = folder.Path();
  options.assets = AssetDir();
  options.now = start;
  App::Pilot pilot(options);
  std::istringstream commands(script);
  std::ostringstream answers;
  App::ServeCommands(pilot, commands, answers);
  return answers.str();
}

TEST(PilotBattleTest, TwoRunsFromOneMomentAreIdentical) {
  std::string script = "start practice\ntick 545\n";
  for (int move = 0; move < 30; ++move) script += "tap 555 1578\ntick 60\nbattle\n";
  const std::string first = RunScript(script, kStartTime);
  EXPECT_THAT(first, AllOf(Not(HasSubstr(R"("ok":false)")), HasSubstr(R"("started":true,"over":false,"won":false)"),
                           ContainsRegex(R"("boards":\[\{[^}]*"units":\[\{"slot":[0-9]+,"deck":[0-4],"star":1\})"),
                           ContainsRegex(R"("enemies":\[\{"number":[0-9]+,"hp":[0-9]+\})")));
  EXPECT_EQ(RunScript(script, kStartTime), first);
  // A start one second later must give other answers, which shows that the start moment really
  // reaches the battle.
  EXPECT_NE(RunScript(script, kStartTime + std::chrono::seconds(1)), first);
}

TEST(PilotBattleTest, RefusesABattleThatDoesNotExist) {
  const std::string answers =
      RunScript("start\nstart duel\nstart history 9999\nstart occupy 14\nstart suppress x\nstart practice 1\nbattle\n",
                kStartTime);
  // No line may succeed, the closing battle query included, since none of the starts before it may
  // leave a battle to report.
  EXPECT_THAT(answers, Not(HasSubstr(R"("ok":true)")));
}

}  // namespace
}  // namespace Testing
