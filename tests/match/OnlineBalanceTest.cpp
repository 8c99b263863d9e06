#include <sstream>

#include "match/OnlineBattleTest.h"

namespace Testing {
namespace {

using namespace Vask;

/// Between two people every enemy that leaves a board enters the other at once, so a round must not spawn more than
/// a young board can keep killing. The peer here is an equal: it passes on an enemy whenever the player does.
class OnlineBalance : public OnlineBattleTest {
 protected:
  bool ReachesTheFirstBoss(const Deck& deck) {
    UseDeck(deck);
    UseOnlinePeer(deck);
    Data().myRandomSeed_g = deck.front();
    Start(BattleKind::Practice);
    AnswerUploadsWith(R"({"result":1})");
    Connect();
    while (!Battle().bGameOver_ && !Mode().bBossState_) {
      PlayOneMove();
      for (int i = 0; i < 5; ++i) {
        Tick(6);
        EchoEnemies();
      }
    }
    SocketNetworkManager::Instance().ShutDown();
    return !Battle().bGameOver_;
  }

 private:
  void EchoEnemies() {
    std::istringstream written(Compact(server_.Written()));
    for (std::string message; std::getline(written, message, '@');) {
      if (message.starts_with(R"(,9,{"cmd":204)") || message.starts_with(R"(,9,{"cmd":205)")) {
        SocketNetworkManager::Dispatch(message);
      }
    }
  }
};

TEST_F(OnlineBalance, TwoPeopleWithStarterDecksUsuallyReachTheFirstBoss) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "these battles are long, and end the same in every build";
#endif
  int reached = 0;
  for (const int leader : {249, 51, 34, 163, 251}) reached += ReachesTheFirstBoss({leader, 30, 168, 115, 156}) ? 1 : 0;
  EXPECT_GE(reached, 4);
}

}  // namespace
}  // namespace Testing
