/*
 * Puts units on chosen slots, merges them and compares slots, cards and stars with what is
 * expected. Most tests go through Drop, which marks a source, asks for the merge and waits until
 * the queue has carried it out. Others put a command in the queue themselves, call the peer's side
 * directly, press auto merge or play a recorded battle again. Mission counters are watched from
 * before the merges, to show which of them count.
 */
#include "board/BoardTest.h"
#include "skills/objects/ObjectShieldType.h"

namespace Testing {
namespace {

using enum SkillType;

class MergeTest : public BoardTest {
 protected:
  /// Merges through the queue, as a drop would.
  void Drop(const Turret& source, const Turret& target) {
    // The source is noted on the first board even if it stands on the second; the flag in the pair
    // tells the lane. The target's lane decides which call asks for the merge.
    Local().mixTurretSource_ = {source.buildSlotIndex, source.bNetworkPlayer_};
    if (target.bNetworkPlayer_) {
      Second().MixNetUnitTurretForStory(target.buildSlotIndex);
    } else {
      Local().SetMixTurret(target.buildSlotIndex);
    }
    Tick(kCommandTicks);
  }
};

TEST_F(MergeTest, TwinsBecomeTheDrawnCardWithOneMoreStarAndKeepTheirLevel) {
  Begin(BattleKind::Practice);
  const auto merges = WatchMission(MissionType::PvpMixUnitCnt);
  // Held by a Ref because the merge destroys the source, and the Ref then turns false.
  const Ref<Turret> source = &PlaceUnit(kMine, 2, 1, 3);
  Turret& target = PlaceUnit(kMine, 9, 1, 3);
  target.unitData_.unitInGameLevel = 4;

  Drop(*source, target);

  // The card is drawn as the merge is carried out, where a replay draws it too.
  EXPECT_EQ(Queue().cmdListForSave_.back().deckIndex_, CmdBase::kDrawnWhenCarriedOut);
  // Which card comes up is left to chance, so the test reads it from the target and checks that
  // everything else fits it.
  const int drawn = target.unitData_.deckIndex_;
  ASSERT_TRUE(Board::IsDeckIndex(drawn));
  const GeneralData& card = Local().myGeneralDeck[drawn];
  EXPECT_FALSE(source);
  // Two units of 3 stars leave one of 4, on the target's slot.
  EXPECT_EQ(UnitsOf(Local()), (Units{{9, drawn, 4}}));
  EXPECT_EQ(target.unitData_.generalInfo, card.generalInfo);
  EXPECT_EQ(target.unitData_.ap_, GeneralDataMgr::MakeAttackPoint(*card.generalInfo, card.cardClassLevel, 4, 0));
  EXPECT_EQ(merges(), 1);
}

TEST_F(MergeTest, WhatDoesNotMatchChangesNothingAndCountsNothing) {
  Begin(BattleKind::Practice);
  const auto merges = WatchMission(MissionType::PvpMixUnitCnt);
  Turret& unit = PlaceUnit(kMine, 0, 0, 2);
  Turret& moreStars = PlaceUnit(kMine, 1, 0, 3);
  Turret& otherGeneral = PlaceUnit(kMine, 2, 1, 2);
  Turret& silenced = PlaceUnit(kMine, 3, 0, 2);
  // Seven stars are the top, so even twins have nothing to become.
  Turret& top = PlaceUnit(kMine, 4, 0, 7);
  Turret& otherTop = PlaceUnit(kMine, 5, 0, 7);
  silenced.SetSilent(true);
  const Units before = UnitsOf(Local());

  // The first target is the unit itself, so a drop on its own slot is covered too.
  for (const Turret* target : {&unit, &moreStars, &otherGeneral, &silenced}) Drop(unit, *target);
  Drop(silenced, unit);
  Drop(top, otherTop);

  EXPECT_EQ(UnitsOf(Local()), before);
  EXPECT_EQ(merges(), 0);
}

// The special general is card 0 and stands on slot 0; card 1 stands on slot 1. Every result is drawn as card 4.
struct SpecialCase {
  const char* name;
  SkillType skill;
  // The target has 2 stars in every case, so 2 here means equal stars.
  int sourceStars;
  // What UnitsOf must give for the board: {slot, deck index, stars}, in order of slot.
  std::vector<std::array<int, 3>> after;
};

class SpecialMergeTest : public MergeTest, public testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialMergeTest, IsTheSameForThePlayerAndThePeer) {
  BeginOnline({GeneralWith(GetParam().skill)});
  for (Board* board : std::array<Board*, 2>{&Local(), &Second()}) {
    PlaceUnit(SideOf(board->IsSecond()), 0, 0, GetParam().sourceStars);
    PlaceUnit(SideOf(board->IsSecond()), 1, 1, 2);
    // The card is given with the command, so nothing is drawn and both boards can be held to the
    // same result.
    Queue().AddCmd(
        {.cmdType_ = CmdType::CombineUnit, .slotIndex_ = 1, .deckIndex_ = 4, .bNetPlayer_ = board->IsSecond()});
    Tick();

    EXPECT_EQ(UnitsOf(*board), GetParam().after);
    // After a swap or a copy, the general must fit the new deck index and the unit must already
    // stand at its slot.
    for (const Turret* unit : board->buildedUnitTurrets) {
      EXPECT_EQ(unit->unitData_.generalInfo, board->myGeneralDeck[unit->unitData_.deckIndex_].generalInfo);
      EXPECT_LT(glm::distance(unit->WorldPosition(), board->SlotPosition(unit->buildSlotIndex)), 0.001f);
    }
  }
}

// A plain merge onto slot 1 would leave {1, 4, 3}. The swap and the copy keep both units and their
// stars, and the star-up gives the third star but keeps card 1 in place of the drawn 4. A case
// with unequal stars ends as it began.
INSTANTIATE_TEST_SUITE_P(
    Skills, SpecialMergeTest,
    testing::Values(SpecialCase{"Swap", ChangeUnitPostionIfSameStarLevel, 2, {{0, 1, 2}, {1, 0, 2}}},
                    SpecialCase{"SwapNeedsEqualStars", ChangeUnitPostionIfSameStarLevel, 3, {{0, 0, 3}, {1, 1, 2}}},
                    SpecialCase{"Copy", ChangeSameUnitToTarget, 2, {{0, 1, 2}, {1, 1, 2}}},
                    SpecialCase{"AnyGeneral", MixUnitOnlySameStarLevel, 2, {{1, 4, 3}}},
                    SpecialCase{"AnyGeneralNeedsEqualStars", MixUnitOnlySameStarLevel, 1, {{0, 0, 1}, {1, 1, 2}}},
                    SpecialCase{"StarUpKeepsTheGeneral", TargetStarUp, 2, {{1, 1, 3}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MergeTest, ARecruiterLeavesAnExtraUnitExceptOnTheMirror) {
  BeginOnline({GeneralWith(CreateUnit)});
  Turret& target = PlaceUnit(kMine, 1, 0, 1);
  Drop(PlaceUnit(kMine, 0, 0, 1), target);
  ASSERT_EQ(Local().UnitCount(), 2);
  // The target was placed first and the source is gone, so the second entry is the extra unit. It
  // has one star and stands on a slot of its own.
  EXPECT_EQ(Local().buildedUnitTurrets[1]->unitData_.unitStarLevel, 1);
  EXPECT_NE(Local().buildedUnitTurrets[1]->buildSlotIndex, 1);
  EXPECT_EQ(Local().bulidSP_, 10);

  PlaceUnit(kNet, 0, 0, 1);
  PlaceUnit(kNet, 1, 0, 1);
  Second().CmdCombineNetUnitTurretForPvp(0, 1, 1, 3);  // onto itself
  Second().CmdCombineNetUnitTurretForPvp(0, 1, 0, 3);
  // One unit with the card that was passed, 3, and no extra one beside it. The call that named the
  // unit as its own partner has changed nothing.
  EXPECT_EQ(UnitsOf(Second()), (Units{{1, 3, 2}}));
}

TEST_F(MergeTest, APartingBlowStrikesTheEnemies) {
  Begin(BattleKind::Practice, {GeneralWith(AddAttackAllEnemys)});
  // It has far more hit points than a blow can take, so the test asks only whether some are
  // missing.
  const EnemyBase& enemy = StandingEnemy();
  Turret& target = PlaceUnit(kMine, 1, 0, 1);
  Drop(PlaceUnit(kMine, 0, 0, 1), target);  // over before a unit has appeared and can shoot
  EXPECT_LT(enemy.HP_, enemy.MAXHP_);
}

TEST_F(MergeTest, AShieldAndAStarChangerFlyFromAMerge) {
  Begin(BattleKind::Practice,
        {GeneralInstalling(ObjectActiveType::Shield), GeneralInstalling(ObjectActiveType::StarLevelDown)});
  PlaceUnit(kMine, 7, 2, 1);
  Turret& guard = PlaceUnit(kMine, 1, 0, 1);
  Drop(PlaceUnit(kMine, 0, 0, 1), guard);
  TickSeconds(3);
  // Either of the two units left on the lane may have received the shield.
  EXPECT_TRUE(Local().GetTurret(7)->shieldObject_ || guard.shieldObject_);

  // Placed only now, so that it has three stars until the second merge sends out the star changer,
  // which takes one of them.
  PlaceUnit(kNet, 4, 0, 3);
  Turret& saboteur = PlaceUnit(kMine, 11, 1, 1);
  Drop(PlaceUnit(kMine, 10, 1, 1), saboteur);
  TickSeconds(3);
  EXPECT_EQ(UnitsOf(Second()), (Units{{4, 0, 2}}));
}

TEST_F(MergeTest, TheComboCountsOnBothLanesUpToItsCap) {
  Begin(BattleKind::History, {GeneralWith(Combo)});
  // One step below the cap, and one at the cap of 999, where a further merge must not raise the
  // count.
  for (const auto& [before, after] : {std::pair{1, 2}, {999, 999}}) {
    Local().comboSkillCnt_ = Second().comboSkillCnt_ = before;
    // The remainder gives slots 2 and 5, so the second target does not land on the unit that the
    // first merge left.
    Turret& target = PlaceUnit(kNet, after % 7, 0, 1);
    Drop(PlaceUnit(kMine, 0, 0, 1), target);
    EXPECT_EQ(Local().comboSkillCnt_, after);
    EXPECT_EQ(Second().comboSkillCnt_, after);
  }
}

TEST_F(MergeTest, SeventhStarsAreCountedOnEitherLane) {
  Begin(BattleKind::History);
  const auto sevenStars = WatchMission(MissionType::StoryStageMake7Star);
  const auto merges = WatchMission(MissionType::StoryStageMixUnitCnt);
  // Each merge empties slot 0 for the next source and leaves its result on a slot of its own. Even
  // slots lie on the first lane, odd ones on the second.
  for (int slot = 1; slot <= 6; ++slot) {
    Turret& target = PlaceUnit(slot % 2 == 0 ? kMine : kNet, slot, 0, 6);
    Drop(PlaceUnit(kMine, 0, 0, 6), target);
    // The battle's own count stops at 5, while the mission below goes on to 6.
    EXPECT_EQ(Local().make7StarUnitCnt_, std::min(slot, 5));
    EXPECT_TRUE(IsShown("CutInUI/ui_"));
  }
  EXPECT_EQ(sevenStars(), 6);
  EXPECT_EQ(merges(), 3);  // those onto the first lane
}

TEST_F(MergeTest, ASwapAcrossTheLanesMovesBothUnitsAndRefreshesBothLanes) {
  // The swapper is card 0 and the gear card 1. All units have one star, as the swap needs equal
  // stars.
  Begin(BattleKind::History, {GeneralWith(ChangeUnitPostionIfSameStarLevel), GeneralWith(GearType1)});
  Turret& stays = PlaceUnit(kNet, 5, 1, 1);
  Turret& gear = PlaceUnit(kNet, 6, 1, 1);
  Turret& waits = PlaceUnit(kMine, 1, 1, 1);
  Turret& swapper = PlaceUnit(kMine, 0, 0, 1);
  // Two gears share the second lane before the swap. Without this the drop to 1 further down would
  // prove nothing.
  ASSERT_EQ(stays.gearSkillCnt_, 2);

  Drop(swapper, gear);

  EXPECT_EQ(Local().GetTurret(0), &gear);
  EXPECT_EQ(Second().GetTurret(6), &swapper);
  EXPECT_TRUE(swapper.bNetworkPlayer_);
  // The gear left this lane and joined the one where the other was waiting, so both counts must be
  // made anew, not just that of the unit that moved.
  EXPECT_EQ(stays.gearSkillCnt_, 1);
  EXPECT_EQ(waits.gearSkillCnt_, 2);
}

TEST_F(MergeTest, TheViewerOfAReplayAsksForNothing) {
  Begin(BattleKind::History);
  TickSeconds(1.5f);  // the screen takes no touch while it fades in
  Battle().bReplayMode_ = true;
  for (const PlayerState side : kBothSides) {
    // Twins on both lanes, so that each drag would ask for a merge if this were not a replay.
    for (const int slot : {0, 1}) PlaceUnit(side, slot, 0, 1);
    Drag(WorldToCanvas(BoardOf(side).SlotPosition(0)), WorldToCanvas(BoardOf(side).SlotPosition(1)));
  }
  // The buttons are called directly, past the touch handling, so they have to refuse by
  // themselves.
  Local().OnAutoMix();
  Local().OnCardDeckSlot(0);
  Local().OnSpwanMyUnitTurret();
  EXPECT_TRUE(Queue().cmdListForSave_.empty());
}

TEST_F(MergeTest, AReplayMergesTheUnitsOfEitherLaneAsTheBattleDid) {
  // These units are put straight on the boards and not through the queue, so the replay has to be
  // given the same ones before its first tick.
  const auto placePairs = [] {
    for (const int slot : {0, 1}) PlaceUnit(kNet, slot, 0, 1);
    PlaceUnit(kNet, 5, 1, 2);
    PlaceUnit(kMine, 5, 1, 2);
  };
  Begin(BattleKind::History);
  placePairs();
  // One merge within the second lane and one from it to the first, so that the record has to keep
  // the lane of both source and target.
  Drop(*Second().GetTurret(0), *Second().GetTurret(1));
  Drop(*Second().GetTurret(5), *Local().GetTurret(5));
  const Units local = UnitsOf(Local());
  const Units second = UnitsOf(Second());
  ASSERT_EQ(local.size() + second.size(), 2);
  // The end of the battle comes before the load, which reads back what was recorded.
  Battle().GameOver(false);
  ASSERT_TRUE(Data().LoadReplay());

  UseReplay();
  StartQuiet(BattleKind::History);
  placePairs();
  // The two drops took 24 ticks in the battle, so 36 leave room for both to be carried out again.
  Tick(3 * kCommandTicks);
  EXPECT_EQ(UnitsOf(Local()), local);
  EXPECT_EQ(UnitsOf(Second()), second);
}

TEST_F(MergeTest, AutoMergeTakesEachLaneAndThenCrossesThem) {
  Begin(BattleKind::History);
  // Twins at the top star level, which auto merge has to pass over to reach the pair on slots 2
  // and 3.
  for (const int slot : {0, 1}) PlaceUnit(kMine, slot, 0, 7);
  for (const int slot : {2, 3}) PlaceUnit(kMine, slot, 0, 1);
  for (const int slot : {2, 3}) PlaceUnit(kNet, slot, 0, 3);
  PlaceUnit(kMine, 9, 1, 5);
  PlaceUnit(kNet, 9, 1, 5);
  Local().mixTurretSource_ = {2, true};  // left over from a touch on the second lane

  Local().OnAutoMix();
  Local().OnAutoMix();  // locked
  TickSeconds(0.6f);
  EXPECT_EQ(Local().GetTurret(2), nullptr);
  // All three units of the second lane are still there: the first press served one lane, and the
  // second press, made too soon, added nothing.
  EXPECT_EQ(Second().UnitCount(), 3);

  Local().OnAutoMix();
  TickSeconds(0.6f);
  EXPECT_EQ(Second().GetTurret(3)->unitData_.unitStarLevel, 4);

  // Neither lane has a pair of its own left that can merge, so the five-star units on slot 9 meet
  // across the lanes, and the result stands on the second.
  Local().OnAutoMix();
  TickSeconds(0.6f);
  EXPECT_EQ(Local().GetTurret(9), nullptr);
  EXPECT_EQ(Second().GetTurret(9)->unitData_.unitStarLevel, 6);
}

}  // namespace
}  // namespace Testing
