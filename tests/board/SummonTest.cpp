/*
 * Tests how SP turns into units and levels, for the player and for the computer. A request goes to
 * the command queue and is paid when its command runs, so the tests tick before they look at SP or
 * units. The first summon costs 10 and the price grows by 10 with each one that succeeds, while a
 * level up raises the deck card together with its units. The computer's tests drive Second()
 * through BattleAIHandler.
 */
#include <set>

#include "board/BattleAIHandler.h"
#include "board/BoardTest.h"

namespace Testing {
namespace {

using SummonTest = BoardTest;
using LevelUpTest = BoardTest;
using ComputerTest = BoardTest;

TEST_F(SummonTest, ThePriceGrowsAndIsPaidWhenTheCommandRuns) {
  Begin(BattleKind::Practice);
  const auto spGained = WatchMission(MissionType::PvpGetSp);
  for (int i = 0; i < 6; ++i) Local().OnSpwanMyUnitTurret();
  // Four of the six can be paid, as 10 + 20 + 30 + 40 uses up the 100 SP. All six were accepted
  // while the SP was still untouched, so the check has to come when a command runs.
  Tick(10);
  EXPECT_EQ(Local().currentSP_, 100);
  Tick(6);
  EXPECT_EQ(Local().UnitCount(), 4);
  EXPECT_EQ(Local().currentSP_, 0);

  // The fifth summon costs 50: with 49 SP it is refused, and one more SP buys it.
  for (const auto& [gain, units] : {std::pair{49, 4}, {1, 5}}) {
    Local().AddSp(gain);
    Local().OnSpwanMyUnitTurret();
    Tick(kCommandTicks);
    EXPECT_EQ(Local().UnitCount(), units);
  }
  EXPECT_EQ(spGained(), 50);
}

TEST_F(SummonTest, SummonsThatDrewTheSameSlotStillFillTheBoardAndEarnItsCrown) {
  Begin(BattleKind::Practice);
  Local().AddSp(10000);
  for (int i = 0; i < 20; ++i) Queue().AddCmd({.cmdType_ = CmdType::CreateUnit, .slotIndex_ = 3});
  Tick(14);
  EXPECT_FALSE(Battle().resultCrownFlag_[BattleMainMgr::kCrownFullBoard]);
  Tick(6);

  EXPECT_TRUE(Battle().resultCrownFlag_[BattleMainMgr::kCrownFullBoard]);
  // Fifteen of the twenty found a slot, which takes the price from 10 to 160; the five refused
  // ones don't raise it.
  EXPECT_EQ(Local().bulidSP_, 160);
  for (int slot = 0; slot < Board::kSlots; ++slot) EXPECT_NE(Local().GetTurret(slot), nullptr) << slot;
}

TEST_F(SummonTest, OnlineOnlyOneSummonWaitsInTheQueue) {
  BeginOnline();
  for (int i = 0; i < 3; ++i) Local().OnSpwanMyUnitTurret();
  Tick(2 * kCommandTicks);
  EXPECT_EQ(Local().UnitCount(), 1);
}

TEST_F(SummonTest, ThePlayerPaysForBothLanesAndLevelsBoth) {
  Begin(BattleKind::History);
  EXPECT_EQ(Local().currentSP_, 360);
  const Turret& veteran = PlaceUnit(kNet, 0, 2, 1);
  PlaceUnit(kMine, 0, 0, 1);
  Local().currentSP_ = 10000;
  Local().OnCardDeckSlot(2);
  Tick();
  EXPECT_EQ(veteran.unitData_.unitInGameLevel, 2);

  for (int i = 0; i < 30; ++i) {
    Local().OnSpwanMyUnitTurret();
    Tick(kCommandTicks);
  }
  EXPECT_EQ(Local().UnitCount() + Second().UnitCount(), 30);
  // One level up for 100, then 28 summons into the free slots of two lanes of 15, at 10, 20 and so
  // on up to 280, which makes 4060. The last two requests find no room and cost nothing.
  EXPECT_EQ(Local().currentSP_, 10000 - 100 - 28 * 29 / 2 * 10);
  for (const Turret* unit : Second().buildedUnitTurrets) {
    EXPECT_EQ(unit->unitData_.unitInGameLevel, unit->unitData_.deckIndex_ == 2 ? 2 : 1);
  }
}

TEST_F(SummonTest, SummonsAskedForTogetherSpillOntoTheSecondLaneOnceTheFirstHasFilled) {
  Begin(BattleKind::History);
  for (int slot = 0; slot < Board::kSlots - 1; ++slot) PlaceUnit(kMine, slot, 0, 1);
  Local().currentSP_ = 10000;
  // The first lane still has one free slot while these are asked for. The lane must be settled as
  // the commands run, or all six would be meant for the first.
  for (int i = 0; i < 6; ++i) Local().OnSpwanMyUnitTurret();
  Tick(kCommandTicks + 6);
  EXPECT_EQ(Local().UnitCount(), Board::kSlots);
  EXPECT_EQ(Second().UnitCount(), 5);
}

TEST_F(LevelUpTest, NeedsAUnitTheSpAndNoLock) {
  Begin(BattleKind::Practice);
  const auto levelUps = WatchMission(MissionType::PvpLevelUpUnitCnt);
  const auto levelAfterTap = [&] {
    Local().OnCardDeckSlot(1);
    Tick();
    return Local().myGeneralDeck[1].unitInGameLevel;
  };
  EXPECT_EQ(levelAfterTap(), 1);  // no unit
  PlaceUnit(kMine, 0, 0, 1);
  Local().currentSP_ = 99;
  EXPECT_EQ(levelAfterTap(), 1);
  // Enough for two level ups, 100 to reach level 2 and 200 to reach level 3. The tap between them
  // comes too soon after a paid one and is refused.
  Local().currentSP_ = 300;
  EXPECT_EQ(levelAfterTap(), 2);  // the refused tap set no lock
  EXPECT_EQ(levelAfterTap(), 2);
  TickSeconds(0.5f);
  EXPECT_EQ(levelAfterTap(), 3);
  EXPECT_EQ(Local().currentSP_, 0);
  EXPECT_EQ(levelUps(), 2);
}

TEST_F(LevelUpTest, RaisesThatGeneralsUnitsAndStopsAtFive) {
  Begin(BattleKind::Practice);
  Turret& ahead = PlaceUnit(kMine, 0, 0, 1);
  const Turret& other = PlaceUnit(kMine, 1, 1, 1);
  // Puts the unit three levels ahead of its card, to show that the card's four level ups don't
  // push it past five.
  ahead.unitData_.unitInGameLevel = 4;
  Local().currentSP_ = 2000;
  for (int i = 0; i < 5; ++i) {
    Local().OnCardDeckSlot(0);
    TickSeconds(0.6f);
  }
  const GeneralData& record = ahead.unitData_;
  // The four level ups cost 1400 in all, and the fifth tap takes nothing.
  EXPECT_EQ(Local().currentSP_, 600);
  EXPECT_EQ(record.unitInGameLevel, 5);
  EXPECT_EQ(record.ap_, GeneralDataMgr::MakeAttackPoint(*record.generalInfo, record.cardClassLevel, 5, 0));
  EXPECT_EQ(other.unitData_.unitInGameLevel, 1);
}

TEST_F(LevelUpTest, TheNationRulesHoldOnceThroughSetUpsAndLevelUps) {
  Begin(BattleKind::Occupy);
  const GeneralData& card = Local().myGeneralDeck[0];
  const GeneralEntity& general = *card.generalInfo;
  const auto attackAt = [&](int level) {
    return GeneralDataMgr::MakeAttackPoint(general, card.cardClassLevel, level, 0);
  };

  Data().nationOccupyInfo_g.currentBattleRegion_ = general.nation;
  Turret& unit = PlaceUnit(kMine, 0, 0, 1);
  // Sets the unit up from its own record, whose attack is halved already. Halving that value again
  // would leave a quarter.
  unit.SetUnitData(0, unit.unitData_, 0, false);
  EXPECT_EQ(unit.unitData_.ap_, attackAt(1) / 2);
  Local().OnCardDeckSlot(0);
  Tick();
  EXPECT_EQ(unit.unitData_.ap_, attackAt(2) / 2);

  Data().nationOccupyInfo_g.currentBattleRegion_ = general.nation + 5;
  unit.Rebind();
  unit.Rebind();
  EXPECT_EQ(unit.unitData_.ap_, attackAt(2));
  EXPECT_FLOAT_EQ(unit.unitData_.attackSpeed_, 2 * card.attackSpeed_);

  Data().bNationOccupyMode_g = false;
  Data().bNationSuppressMode_g = true;
  Data().nationSuppressInfo_g.currentBattleRegion_ = general.category - 1;
  unit.Rebind();
  // For a general of rank 2 the factor is 1.25 + 0.5 = 1.75; the tolerance allows for rounding to
  // a whole number.
  EXPECT_NEAR(unit.unitData_.ap_, attackAt(2) * (1.25 + 0.25 * general.rank), 0.5);
}

TEST_F(ComputerTest, SummonsTwiceASecondWhileItCanPay) {
  Begin(BattleKind::Practice);
  EXPECT_EQ(Second().myGeneralDeck[1].generalInfo->id, 172);
  BattleAIHandler::Instance()->StartBattle();
  // Half a second passes before the first request and about ten ticks more before its command
  // runs, so the unit appears on tick 40 or 41.
  Tick(30 + 9);
  EXPECT_EQ(Second().UnitCount(), 0);
  Tick(2);
  EXPECT_EQ(Second().UnitCount(), 1);
  TickSeconds(4);
  EXPECT_EQ(Second().UnitCount(), 4);
  EXPECT_EQ(Second().currentSP_, 0);
  EXPECT_EQ(Local().currentSP_, 100);
}

TEST_F(ComputerTest, MergesAndLevelsOnAFullBoardAndNeverStacksUnits) {
  Begin(BattleKind::Practice);
  Second().AddSp(1000000);
  BattleAIHandler::Instance()->StartBattle();
  TickSeconds(120);

  std::set<int> slots;
  int stars = 0;
  for (const auto& [slot, deck, star] : UnitsOf(Second())) {
    slots.insert(slot);
    stars += star;
  }
  EXPECT_EQ(std::ssize(slots), Second().UnitCount());
  // At one star a unit a full board holds 15, so a greater sum proves that units were merged.
  EXPECT_GT(stars, Board::kSlots);
  for (const GeneralData& card : Second().myGeneralDeck) EXPECT_EQ(card.unitInGameLevel, 5);
  EXPECT_FALSE(Battle().resultCrownEnemyFlag_[BattleMainMgr::kCrownFullBoard]);
}

TEST_F(ComputerTest, InTheTutorialItPaysOnceAndStopsWhileThePlayerGetsAFixedCard) {
  Begin(BattleKind::Practice);
  Data().isTutorialMode_g = true;
  Data().myInfo_g.myNation_ = NationType::Chok;
  BattleAIHandler::Instance()->StartBattle();
  for (int i = 0; i < 4; ++i) Local().OnSpwanMyUnitTurret();
  TickSeconds(3);

  EXPECT_EQ(Second().UnitCount(), 0);
  // One payment of 10 is gone although no unit came.
  EXPECT_EQ(Second().currentSP_, 90);
  ASSERT_EQ(Local().UnitCount(), 4);
  for (const auto& [slot, deck, star] : UnitsOf(Local())) EXPECT_EQ(deck, 1);
}

}  // namespace
}  // namespace Testing
