/*
 * Plays whole battles with a scripted simple player and checks that length and outcome stay within
 * the intended bounds. Each leader is a test parameter that heads an otherwise equal deck; Wins
 * starts a battle, plays it out and reports the result, after which the battle's own fields can
 * still be read. A separate newcomer test summons by the clock instead.
 */
#include <set>

#include "support/BattleTest.h"

namespace Testing {
namespace {
using namespace Vask;
using namespace testing;

/// What the tables and the duel's settings are tuned to, for the simple player with the starter deck of a leader.
class BalanceTest : public BattleTest, public WithParamInterface<int> {
 protected:
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "these battles are long, and end the same in every build";
#endif
    BattleTest::SetUp();
    UseDeck(StarterDeck());
  }

  // The parameter is the leader's card, and the other four are the same for every leader.
  static Deck StarterDeck() { return {GetParam(), 30, 168, 115, 156}; }

  bool Wins(BattleKind kind, std::optional<int> id = {}) {
    Start(kind, id);
    PlayToTheEnd();
    return Battle().bWinPlayer_;
  }
};

TEST_P(BalanceTest, ADuelLastsTwoToEightMinutesAndCanGoEitherWay) {
  constexpr int kMostDuels = 40;
  std::set<bool> outcomes;
  // Stops as soon as both a win and a loss have been seen; forty duels with one outcome fail the
  // check below.
  for (int duel = 0; duel < kMostDuels && outcomes.size() < 2; ++duel) {
    outcomes.insert(Wins(BattleKind::Practice));
    ASSERT_THAT(Battle().playTime_, AllOf(Ge(120), Le(480)));
  }
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_P(BalanceTest, HistoryBeginsEasyAndEndsWithinReachOfGrownCards) {
  for (const int stage : {1, 2, 3}) EXPECT_TRUE(Wins(BattleKind::History, stage)) << "stage " << stage;
  EXPECT_FALSE(Wins(BattleKind::History, 100));

  Data().myInfo_g.accountLevel_ = DataMgr::MAX_ACCOUNT_LEVEL;
  // The same cards lose stage 100 when fresh, so the win at the last stage has to come from their
  // levels.
  UseDeck(StarterDeck(), DataMgr::MAX_CLASS_LEVEL);
  for (const int id : StarterDeck()) Data().myInfo_g.GetMyCardDeck(id)->awakenLevel_ = DataMgr::MAX_AWAKEN_LEVEL;
  EXPECT_TRUE(Wins(BattleKind::History, DataMgr::MAX_HISTORY_STAGE));
  EXPECT_EQ(Data().stageHistoryDifficulty_g, DataMgr::MAX_HISTORY_DIFFICULTY - 1);
}

TEST_P(BalanceTest, CoopLastsTenToFortyWaves) {
  EXPECT_FALSE(Wins(BattleKind::CoopPractice));
  EXPECT_THAT(Mode().totalWaveIndex_, AllOf(Ge(10), Le(40)));
}

INSTANTIATE_TEST_SUITE_P(EveryLeader, BalanceTest, Values(249, 51, 34, 163, 251));

using NewcomerTest = BattleTest;

TEST_F(NewcomerTest, OneSummonInFifteenSecondsSurvivesTheFirstMinuteOfADuel) {
  Start(BattleKind::Practice);
  for (int summon = 0; summon < 4; ++summon) {
    TickSeconds(5);
    Tap("BattleUI::OnBuildUnitTurret");
    TickSeconds(10);
  }
  // Four rounds of 15 seconds make the first minute. Normal play then goes on until 80 seconds,
  // and a lost battle also ends the loop.
  while (!Battle().bGameOver_ && Battle().playTime_ < 80) {
    PlayOneMove();
    Tick(35);
  }
  EXPECT_FALSE(Battle().bGameOver_);
}

}  // namespace
}  // namespace Testing
