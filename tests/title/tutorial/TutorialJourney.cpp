#include "title/tutorial/TutorialJourney.h"

#include <fmt/format.h>

#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "engine/scene/Scenes.h"
#include "title/tutorial/TutorialUI.h"
#include "title/tutorial/TypeEffect.h"

namespace Testing {

using namespace Vask;

namespace {

constexpr int kMergeLesson = 7017;

}  // namespace

void TutorialJourney::WaitForTurn() {
  Node& overlay = *Scenes::Instance().Root().Find("TutorialUI");
  TickUntil([&] { return overlay.GetInChildren<TypeEffect>()->IsEndType(); });
  Look();
  if (overlay.Get<TutorialUI>()->IsNextButtonShown()) return;
  const Rect guide = View("tutorialChatAni_").rect;
  TickUntil([&] { return !overlay.Find("backTouchBlock_")->IsActive(); });
  Look();
  ASSERT_TRUE(IsPointing()) << "nothing to point at for: " << Message();
  const Rect target = View("TouchMask/window_").rect;
  EXPECT_TRUE(guide.Intersection(target).IsEmpty()) << "the guide covers what she speaks of: " << Message();
  EXPECT_TRUE(View("exitButton").rect.Intersection(target).IsEmpty()) << "Skip covers the target of: " << Message();
}

void TutorialJourney::FollowPhase() {
  WaitForTurn();
  const std::string message = Message();
  const bool isMergeLesson = message == LocalText(kMergeLesson);
  if (isMergeLesson) MergeByDragging();
  if (IsPointing() && !isMergeLesson) {
    TapNode("TouchMask/window_");
  } else {
    Tap("TutorialUI::OnNextButton");
  }
  TickUntil([&] { return !IsGuided() || Message() != message; });
}

void TutorialJourney::FollowTutorial() {
  TickUntil([] { return Data().isTutorialMode_g; });
  while (IsGuided() && !HasFatalFailure()) FollowPhase();
  EXPECT_FALSE(Data().isTutorialMode_g);
}

void TutorialJourney::Skip() {
  Tap("TutorialUI::OnExitButton");
  if (IsGuided()) Tap("PopupControlUI::OnConfirmButton");
}

void TutorialJourney::MergeByDragging() {
  const auto& units = PlayGameControl::Instance()->buildedUnitTurrets;
  ASSERT_EQ(units.size(), 2u);
  Drag(WorldToCanvas(units[0]->WorldPosition()), WorldToCanvas(units[1]->WorldPosition()));
  TickSeconds(1);
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0]->unitData_.unitStarLevel, 2);
}

void TutorialJourney::Look() {
  ExpectSoundScreen();
  Shot(fmt::format("Tutorial{:02}", shots_++));
}

}  // namespace Testing
