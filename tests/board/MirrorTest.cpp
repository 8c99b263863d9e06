/*
 * Checks that the second board follows what the peer reports in an online battle. Commands marked
 * bNetPlayer_ pass through the queue, while the Sync calls are made on Second() directly. Some
 * calls name a unit by its slot and others by its place in the list of units, so the order of
 * placement matters here. Slots, cards, positions and star counts out of range must change
 * nothing.
 */
#include "board/BoardTest.h"
#include "skills/objects/ObjectShieldType.h"

namespace Testing {
namespace {

using MirrorTest = BoardTest;

TEST_F(MirrorTest, ThePeersSummonsAndLevelUpsAreFreeAndSkipATakenSlot) {
  BeginOnline();
  Queue().AddCmd({.cmdType_ = CmdType::CreateUnit, .slotIndex_ = 6, .deckIndex_ = 2, .bNetPlayer_ = true});
  Queue().AddCmd({.cmdType_ = CmdType::CreateUnit, .slotIndex_ = 6, .deckIndex_ = 3, .bNetPlayer_ = true});
  Queue().AddCmd({.cmdType_ = CmdType::UpgradeUnit, .slotIndex_ = 2, .bNetPlayer_ = true});
  Tick(3);
  // The first entry alone is valid. The others fail on slot 15 of a board with slots 0 to 14, card
  // 5 of a deck of 0 to 4, eight stars, slot -1 and zero stars.
  for (const auto& [slot, deck, stars] : Units{{1, 0, 3}, {15, 0, 1}, {2, 5, 1}, {2, 0, 8}, {-1, 0, 1}, {2, 0, 0}}) {
    Second().CmdCreateUnitTurretForPvp(0, slot, deck, stars);
  }

  EXPECT_EQ(UnitsOf(Second()), (Units{{1, 0, 3}, {6, 2, 1}}));
  EXPECT_EQ(Second().GetTurret(6)->unitData_.unitInGameLevel, 2);
  EXPECT_EQ(Second().currentSP_, 100);
}

TEST_F(MirrorTest, BossSkillsStrikeTheUnitsThatThePeerNames) {
  BeginOnline({GeneralWith(SkillType::GearType1)});
  const Turret& gear = PlaceUnit(kNet, 5, 0, 3);
  PlaceUnit(kNet, 6, 0, 1);
  const Turret& changed = PlaceUnit(kNet, 12, 1, 2);
  PlaceUnit(kNet, 14, 2, 2);

  for (const int slot : {5, 6, 0, 99}) Second().SyncBossSkillRoar(slot);
  EXPECT_EQ(gear.gearSkillCnt_, 1);
  // Positions count the units still standing: the roar took the one-star unit in slot 6, which
  // leaves 5, 12 and 14, so position 1 is slot 12 and, for the meteor, position 2 is slot 14.
  for (const auto& [position, deck] : {std::pair{1, 4}, {3, 0}, {-1, 0}, {0, 5}})
    Second().SyncBossSkillAuthority(position, deck);
  for (const int slot : {12, 0, -1}) Second().SyncBossSkillSilent(slot);
  for (const int position : {2, 3, -1}) Second().SyncBossSkillMeteor(position);
  TickSeconds(3);

  EXPECT_EQ(UnitsOf(Second()), (Units{{5, 0, 2}, {12, 4, 2}}));
  EXPECT_EQ(changed.unitData_.generalInfo, Second().myGeneralDeck[4].generalInfo);
  EXPECT_TRUE(changed.bSilent_);
}

TEST_F(MirrorTest, AShieldTakesOneBossSkill) {
  BeginOnline({GeneralInstalling(ObjectActiveType::Shield)});
  PlaceUnit(kNet, 0, 0, 1);
  const Turret& guarded = PlaceUnit(kNet, 8, 1, 2);
  const std::function<void()> skills[] = {[] { Second().SyncBossSkillSilent(8); },
                                          [] { Second().SyncBossSkillRoar(8); },
                                          [] { Second().SyncBossSkillAuthority(1, 3); }};
  for (const auto& strike : skills) {
    Second().SyncSkillShield(0, 8);
    TickSeconds(2);
    ASSERT_TRUE(guarded.shieldObject_);
    strike();
    EXPECT_FALSE(guarded.shieldObject_ || guarded.bSilent_);
    EXPECT_EQ(UnitsOf(Second()), (Units{{0, 0, 1}, {8, 1, 2}}));
  }
}

TEST_F(MirrorTest, ThePeersStarChangerStrikesTheLocalBoard) {
  BeginOnline();
  const SkillInfo& skill =
      *Data().GetSkillInfo(Data().GetGeneral(GeneralInstalling(ObjectActiveType::StarLevelDown))->attackSkillID);
  PlaceUnit(kMine, 9, 0, 2);
  PlaceUnit(kMine, 3, 1, 2);
  // Position 1 is slot 3, because that unit was placed second; UnitsOf orders by slot, so it comes
  // first in the expected result.
  for (const int position : {1, 2, -1}) Second().SyncSkillChangeStarGrade(skill.id_, skill.objectId, position, {});
  TickSeconds(3);
  EXPECT_EQ(UnitsOf(Local()), (Units{{3, 1, 1}, {9, 0, 2}}));
}

TEST_F(MirrorTest, EveryEnemyThatLeavesThePeerComesToTheLocalBoard) {
  BeginOnline();
  EnemyBase& boss = StandingEnemy(kNet);
  EnemyBase& mirrored = StandingEnemy(kNet);
  boss.enemyType_ = EnemyType::Boss;
  boss.enemyIndex = mirrored.enemyIndex = 7;

  // Both enemies carry index 7, and the normal one goes, not the boss. An index that isn't found
  // still brings an enemy to the local board, hence two there.
  Second().SyncDestroyEnemy(0, 7, 1);
  Second().SyncDestroyEnemy(0, 8, 1);  // one that the mirror no longer has
  Tick(2);

  ASSERT_EQ(Second().enemyList_.size(), 1u);
  EXPECT_EQ(Second().enemyList_[0].Get(), &boss);
  EXPECT_EQ(Local().enemyList_.size(), 2u);
}

}  // namespace
}  // namespace Testing
