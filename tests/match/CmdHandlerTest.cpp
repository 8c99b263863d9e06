/*
 * Queues commands as if a peer had sent them and ticks the battle to see which ones run. A command
 * that runs acts on the second board and is kept in cmdListForSave_, while a refused one leaves no
 * entry there.
 */
#include "board/BoardTest.h"

namespace Testing {
namespace {

using CmdHandlerTest = BoardTest;

CmdBase PeerSummon(int slot, int dueFrame) {
  return {
      .cmdType_ = CmdType::CreateUnit, .unitActivateFrameIndex_ = dueFrame, .slotIndex_ = slot, .bNetPlayer_ = true};
}

TEST_F(CmdHandlerTest, RunsOneCommandAStepInOrderAndNotBeforeItsFrame) {
  BeginOnline();
  Queue().frameIndex_ = 100;
  Queue().AddCmd(PeerSummon(0, 103));
  Queue().AddCmd(PeerSummon(1, 0));
  Queue().AddCmd(PeerSummon(2, 0));

  // One count for each tick. The ticks start at frames 100 to 105, so the summon due at 103 runs
  // in the fourth, and the two due at 0 wait behind it instead of overtaking.
  for (const int units : {0, 0, 0, 1, 2, 3}) {
    EXPECT_TRUE(Queue().IsHaveCreateUnitCmd());
    Tick();
    EXPECT_EQ(Second().UnitCount(), units);
  }
  EXPECT_FALSE(Queue().IsHaveCreateUnitCmd());
  EXPECT_EQ(Queue().frameIndex_, 106);
  EXPECT_EQ(Queue().cmdListForSave_.size(), 3u);
}

TEST_F(CmdHandlerTest, DropsACommandThatIsOutOfRange) {
  BeginOnline();
  PlaceUnit(kNet, 0, 0, 1);
  Queue().AddCmd(PeerSummon(15, 0));
  Queue().AddCmd({.cmdType_ = CmdType::UpgradeUnit, .slotIndex_ = 5, .bNetPlayer_ = true});
  Queue().AddCmd({.cmdType_ = CmdType::CombineUnit, .slotIndexByCombineSource_ = 255, .bNetPlayer_ = true});
  Queue().AddCmd({.cmdType_ = CmdType::CreateEnemy, .deckIndex_ = -1, .bNetPlayer_ = true});
  // One tick for each command, because a step runs no more than one.
  Tick(4);
  EXPECT_THAT(Queue().cmdListForSave_, testing::IsEmpty());
}

TEST_F(CmdHandlerTest, ThePeersEnemiesArriveOnTheSecondBoardWithTheirNumbers) {
  BeginOnline();
  int number = 40;
  for (const CmdType type : {CmdType::CreateEnemy, CmdType::CreateMiddleBossEnemy, CmdType::CreateEnemyByBoss}) {
    Queue().AddCmd({.cmdType_ = type, .enemyIndex_ = ++number, .unitClass_ = 1, .bNetPlayer_ = true});
    Tick();
    ASSERT_FALSE(Second().enemyList_.empty());
    EXPECT_EQ(Second().enemyList_.back()->enemyIndex, number);
    EXPECT_EQ(Second().enemyList_.back()->enemyType_ == EnemyType::MiddleBoss, type == CmdType::CreateMiddleBossEnemy);
  }
}

}  // namespace
}  // namespace Testing
