/*
 * Drives drags through the input at the pixels of board slots, as a finger would, and checks which
 * units merge and how the others look meanwhile. Press and Release each end with a tick, so that
 * the battle takes in one before the next comes. A merge is only asked for by the release, so
 * tests that expect one wait for the queue before they look at the boards.
 */
#include "board/BoardTest.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"

namespace Testing {
namespace {

class DragTest : public BoardTest {
 protected:
  /// The screen takes no touch while it fades in.
  void BeginVisibly(BattleKind kind, std::vector<int> generals = {}) {
    Begin(kind, std::move(generals));
    TickSeconds(1.5f);
  }
  static Vec2 PixelOf(const Board& board, int slot) { return WorldToCanvas(board.SlotPosition(slot)); }
  void Press(const Board& board, int slot) {
    Input::Instance().Press(PixelOf(board, slot));
    Tick();
  }
  // The move comes first, so that the finger is over the slot when it lifts. With the slot of the
  // press it makes a tap, with another a drag.
  void Release(const Board& board, int slot) {
    Input::Instance().Move(PixelOf(board, slot));
    Input::Instance().Release(PixelOf(board, slot));
    Tick();
  }
  static bool IsVisible(const Turret& unit) { return unit.GetNode().Find("faceIcon")->IsActive(); }
  static bool IsGrey(const Turret& unit) { return unit.GetNode().Find("faceIcon")->Get<Image>()->GetColor().r < 1; }
};

TEST_F(DragTest, AUnitDroppedOnItsTwinMergesEvenIfAnotherIsTouchedMeanwhile) {
  BeginVisibly(BattleKind::Practice);
  for (const int slot : {0, 7, 14}) PlaceUnit(kMine, slot, 0, 1);
  Press(Local(), 0);
  Release(Local(), 7);
  // Touched while the first merge is still waiting in the queue. That merge must keep slots 0 and
  // 7 and leave this third twin alone.
  Press(Local(), 14);
  Tick(kCommandTicks);

  EXPECT_EQ(Local().GetTurret(0), nullptr);
  EXPECT_EQ(Local().GetTurret(7)->unitData_.unitStarLevel, 2);
  EXPECT_NE(Local().GetTurret(14), nullptr);
}

TEST_F(DragTest, ADragThatHoldsNoUnitMergesNothing) {
  BeginVisibly(BattleKind::Practice);
  for (const int slot : {0, 7}) PlaceUnit(kMine, slot, 0, 1);
  for (const int slot : {0, 7}) PlaceUnit(kNet, slot, 0, 1);
  PlaceUnit(kMine, 5, 0, 1).SetSilent(true);
  // An empty slot, a silenced unit and a unit of the opponent. Slots 0 and 7 hold twins, so if the
  // mark left by the tap still counted, the release on 7 would merge them.
  for (const auto& [board, slot] : {std::pair<Board*, int>{&Local(), 3}, {&Local(), 5}, {&Second(), 0}}) {
    Press(Local(), 0);  // a tap, which leaves its unit marked
    Release(Local(), 0);
    Press(*board, slot);
    Release(Local(), 7);
  }
  Press(Local(), 0);
  Release(Second(), 7);  // the opponent's board
  EXPECT_THAT(Queue().cmdListForSave_, testing::IsEmpty());
}

TEST_F(DragTest, UnfitUnitsFadeWhileOneIsHeld) {
  BeginVisibly(BattleKind::Practice, {GeneralWith(SkillType::MixUnitOnlySameStarLevel)});
  const Turret& envoy = PlaceUnit(kMine, 0, 0, 2);
  // The twin alone matches it in both general and stars.
  const Turret& plain = PlaceUnit(kMine, 1, 1, 2);
  const Turret& twin = PlaceUnit(kMine, 2, 1, 2);
  const Turret& moreStars = PlaceUnit(kMine, 3, 1, 3);
  const Turret& opponent = PlaceUnit(kNet, 3, 1, 3);

  Press(Local(), 1);
  TickSeconds(0.5f);
  EXPECT_FALSE(IsVisible(plain));
  EXPECT_TRUE(IsGrey(envoy) && IsGrey(moreStars));
  EXPECT_FALSE(IsGrey(twin) || IsGrey(opponent));
  Release(Local(), 1);

  // The envoy merges with any general of equal stars, so the plain unit stays bright while the one
  // with three stars fades.
  Press(Local(), 0);
  TickSeconds(0.5f);
  EXPECT_TRUE(IsVisible(plain));
  EXPECT_FALSE(IsGrey(plain));
  EXPECT_TRUE(IsGrey(moreStars));
}

TEST_F(DragTest, AReleaseRestoresTheUnitsWhateverBecameOfTheHeldOne) {
  BeginVisibly(BattleKind::History);
  const Turret& bystander = PlaceUnit(kMine, 4, 1, 1);
  Turret& held = PlaceUnit(kNet, 0, 0, 1);
  // The kill comes last because it removes the unit for good. After it the held unit is no longer
  // read, as the last check stops at killed.
  for (const bool killed : {false, true}) {
    held.SetSilent(false);
    Press(Second(), 0);
    TickSeconds(0.5f);
    ASSERT_TRUE(IsGrey(bystander));
    killed ? Second().RemoveUnit(held) : held.SetSilent(true);
    Release(Second(), 0);
    TickSeconds(0.5f);
    EXPECT_FALSE(IsGrey(bystander));
    EXPECT_FALSE(IsShown("dragInfoUI_"));
    EXPECT_TRUE(killed || IsVisible(held));
  }
}

TEST_F(DragTest, CrossesTheLanesBothWays) {
  BeginVisibly(BattleKind::History);
  PlaceUnit(kMine, 2, 0, 1);
  PlaceUnit(kNet, 2, 0, 1);
  PlaceUnit(kMine, 12, 1, 4);
  PlaceUnit(kNet, 10, 1, 4);
  Press(Local(), 2);
  Release(Second(), 2);
  Press(Second(), 10);
  Release(Local(), 12);
  Tick(kCommandTicks);

  using testing::_;
  // From 4 stars to 5 on the first lane and from 1 to 2 on the second. The card is drawn, so its
  // index is left open.
  EXPECT_THAT(UnitsOf(Local()), testing::ElementsAre(testing::ElementsAre(12, _, 5)));
  EXPECT_THAT(UnitsOf(Second()), testing::ElementsAre(testing::ElementsAre(2, _, 2)));
}

}  // namespace
}  // namespace Testing
