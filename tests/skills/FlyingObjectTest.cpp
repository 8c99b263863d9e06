/*
 * Launches shields and star changers and checks whom they reach, and what happens if the board
 * changes while they fly. A launch creates an object under a board's object root, Land lets enough
 * time pass for it to arrive, and the result is read from the unit and from Objects(), which also
 * shows whether anything was left behind. Targets chosen by chance are fixed with Rig right before
 * the launch.
 */
#include "skills/SkillTest.h"
#include "skills/objects/ObjectShieldType.h"
#include "skills/objects/SkillObjects.h"

namespace Testing {
namespace {

class FlyingObjects : public SkillTest {
 protected:
  Turret& Guard(UnitSpec spec) {
    return Unit(Installing({.installTime = 0.5f, .activeType = ObjectActiveType::Shield, .prefabName = "Shield"}),
                spec);
  }

  // The sender stands on slot 14, clear of the slots that the tests fill. In a duel the letter
  // goes to the board opposite the sender, so fromSecond decides who suffers.
  void SendLetter(bool fromSecond) {
    const SkillInfo row =
        Installing({.installTime = 0.5f, .activeType = ObjectActiveType::StarLevelDown, .prefabName = "StarChanger"});
    LaunchStarChanger(Unit(row, {.slot = 14, .second = fromSecond}), fromSecond, {});
  }

  void Land() { TickSeconds(1.3f); }
};

TEST_F(FlyingObjects, AShieldGoesToAThirdUnitWhichKeepsOnlyOne) {
  Begin();
  // The guard and the node passed to ExcuteSkill are not candidates for the shield, so with these
  // two alone nothing is launched.
  SkillBase& skill = *Guard({.slot = 0}).attackSkill_;
  Node& partner = PlainUnit({.slot = 1}).GetNode();
  skill.ExcuteSkill(&partner);
  EXPECT_TRUE(Objects().empty()) << "nobody to shield";

  Turret& third = PlainUnit({.slot = 9});
  skill.OnBulletHit(Enemy());
  EXPECT_TRUE(Objects().empty()) << "a bullet makes none";
  skill.ExcuteSkill(&partner);
  // Both launches happen while the third unit is still bare, so two shields are in flight; the one
  // that comes too late must vanish on landing.
  skill.ExcuteSkill(&partner);
  EXPECT_FALSE(third.shieldObject_);
  Land();
  ASSERT_TRUE(third.shieldObject_);
  EXPECT_EQ(Objects().size(), 1U);

  third.GetNode().SetWorldPosition(Mine().SlotPosition(3));
  Tick();
  EXPECT_LT(glm::distance(third.shieldObject_->WorldPosition(), Mine().SlotPosition(3)), 1e-4f);
}

TEST_F(FlyingObjects, AShieldWhoseUnitDiesInFlightIsDropped) {
  Begin();
  Turret& doomed = PlainUnit({.slot = 9});
  Guard({.slot = 0}).attackSkill_->ExcuteSkill(&PlainUnit({.slot = 1}).GetNode());
  Mine().RemoveUnit(doomed);
  // The new unit takes the same slot, which shows that the shield is bound to the unit it was sent
  // to and not to the place.
  const Turret& successor = PlainUnit({.slot = 9});
  Land();
  EXPECT_FALSE(successor.shieldObject_);
  EXPECT_TRUE(Objects().empty());
}

TEST_F(FlyingObjects, AShieldMayCrossToThePartner) {
  Begin(kCoop);
  const Turret& partners = PlainUnit({.slot = 0, .second = true});
  SkillBase& skill = *Guard({.slot = 0}).attackSkill_;
  Node& other = PlainUnit({.slot = 1}).GetNode();
  Rig({{2, 1}});
  skill.ExcuteSkill(&other);
  Land();
  EXPECT_TRUE(partners.shieldObject_);
}

TEST_F(FlyingObjects, ThePeersObjectsGoWhereThePeerSays) {
  Begin();
  Data().bPvpMode_g = true;
  Turret& guard = Guard({.slot = 0, .second = true});
  for (const int slot : {1, 2}) PlainUnit({.slot = slot, .second = true});
  for (const int slot : {5, 6}) PlainUnit({.slot = slot, .stars = 3});
  constexpr int kStarChanger = 103;

  // The draws are rigged to 0 while the peer names slot 2, and slot 2 must get the shield. For
  // star changers the position counts units, not slots: 1 is the unit on slot 6, which drops from
  // 3 stars to 2. Positions 2 and -1, the wrong object id and the unknown skill change nothing.
  Rig({{2, 0}, {2, 0}});
  guard.attackSkill_->ExcuteSyncShieldSkill(&guard.GetNode(), 2);
  for (const int position : {1, 2, -1}) ReplayStarChanger(kPlainSkill, kStarChanger, position, {});
  ReplayStarChanger(kPlainSkill, 101, 0, {});
  ReplayStarChanger(-1, kStarChanger, 0, {});
  Land();
  EXPECT_TRUE(Theirs().GetTurret(2)->shieldObject_);
  EXPECT_THAT(Mine().TakeSnapshot().starLevels, testing::ElementsAre(3, 2));
  EXPECT_EQ(Objects().size(), 1U);
}

TEST_F(FlyingObjects, AStarChangerHarmsAnOpponentAndHelpsAPartner) {
  // In a duel a star is lost, a unit with one star disappears, and a shield is used up in place of
  // the star. In coop a star is gained up to seven and the shield stays. The mission counts the
  // step from 6 to 7, not a unit that already has 7.
  const struct {
    Layout layout;
    int stars;
    bool shielded;
    std::vector<int> starsAfter;
  } cases[] = {{kDuel, 3, false, {2}},
               {kDuel, 1, false, {}},
               {kDuel, 3, true, {3}},
               {kCoop, 6, true, {7}},
               {kCoop, 7, false, {7}}};
  for (const auto& each : cases) {
    Begin(each.layout);
    Turret& unit = PlainUnit({.stars = each.stars, .second = true});
    if (each.shielded) Shield(unit);
    const auto sevenStarUnits = WatchMission(MissionType::CoopMake7Star);
    SendLetter(false);
    Land();
    EXPECT_EQ(Theirs().TakeSnapshot().starLevels, each.starsAfter);
    EXPECT_EQ(sevenStarUnits(), each.stars == 6 ? 1 : 0);
    EXPECT_EQ(Objects().size(), each.shielded && each.layout == kCoop ? 1U : 0U);
  }
}

TEST_F(FlyingObjects, AUnitStruckOutOfAChainBreaksIt) {
  Begin();
  for (const bool meteor : {false, true}) {
    for (const int slot : {0, 1, 2}) Unit(Row(SkillType::GearType1), {.slot = slot});
    // A draw of 1 out of 3 picks the middle unit of the chain. With one star it does not survive
    // either strike, and the unit on slot 0 is then a chain of 1.
    Rig({{3, 1}});
    meteor ? LaunchMeteor(*Data().GetSkillInfo(31), false, 1) : SendLetter(true);
    Land();
    EXPECT_EQ(Mine().GetTurret(1), nullptr);
    EXPECT_EQ(Mine().GetTurret(0)->gearSkillCnt_, 1);
    Clear();
  }
}

}  // namespace
}  // namespace Testing
