/*
 * Plays a tutorial the way a player would, and at each step checks that the guide and the Skip
 * button hide nothing that matters. FollowTutorial repeats FollowPhase until the overlay is gone;
 * each phase first goes through WaitForTurn, then taps the pointer's window or Next, and waits for
 * the message to change. WaitForTurn watches the spoken-of subjects at every tick while the text
 * is typed, then once more against the whole message, and only afterwards looks at the pointer.
 */
#include "title/tutorial/TutorialJourney.h"

#include <map>

#include <fmt/format.h>

#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "engine/scene/Scenes.h"
#include "title/tutorial/TouchMask.h"
#include "title/tutorial/TutorialUI.h"
#include "title/tutorial/TypeEffect.h"

namespace Testing {

using namespace Vask;

namespace {

constexpr int kMergeLesson = 7017;
constexpr int kUpgradedMessage = 7030;

/// What the lobby's messages speak of besides what they point at. Some of it shows only for a moment while she types,
/// such as the upgrade's result, so she is checked against what is shown at every tick.
const std::map<int, std::vector<std::string_view>> kSpokenOf{
    {7005, {"BattleModeUI/descText_"}},
    {7024, {"ShopGotchaBoxUI/drawItemSlotControls_"}},
    {7025, {"CardDrawConfirmUI/box"}},
    {7029, {"CardDeckInfoUI/stats"}},
    {7030, {"CardDeckInfoUI/stats", "levelUpAni_/gains"}},
    {7031, {"selectedSettingCardDeckBg_/selectedSettingDragSlot_", "CardManageUI/cancelSettingCardDecKButton_"}},
    {7036, {"HistoryModeSelectUI/storyButton_"}},
    {7037, {"HistoryModeSelectUI/generalButton_"}},
};

/// Of those, what shows only while she types: the upgrade's result closes by itself after a second under a tutorial.
constexpr std::string_view kMomentary = "levelUpAni_/gains";

/// Enough of a message to tell which it is.
constexpr size_t kTellingBytes = 9;

/// Less than the guide's second of reading before her mask comes.
constexpr float kReading = 0.9f;

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

std::string Rows(const Rect& r) { return fmt::format("rows {:.0f} to {:.0f}", r.min.y, r.max.y); }

}  // namespace

std::vector<Rect> TutorialJourney::GuideRects() {
  std::vector<Rect> rects{View("tutorialChatAni_").rect, View("tutorialChatAni_/ribbon").rect};
  if (IsShown("charImg_")) rects.push_back(View("tutorialCharAni_").rect);
  return rects;
}

void TutorialJourney::ExpectSkipCoversNoControl(const std::string& message) {
  const Rect skip = View("exitButton_").rect;
  for (const App::NodeView& view : App::ViewScreen()) {
    // The overlay's own nodes are passed over, since Skip is one of them and would overlap itself.
    if (!view.control || !view.onScreen || view.path.find("TutorialUI") != std::string::npos) continue;
    const bool mistakable = view.control->reachable || view.path.ends_with("awakenButton_");
    EXPECT_FALSE(mistakable && Overlap(view.rect, skip)) << "Skip covers " << view.path << " at: " << message;
  }
}

// Matches the message to its id by text: in full when whole is set, else by its beginning. The
// search does not stop at the first match, so messages that begin alike are all checked. Only a
// whole message demands that its subjects exist, and never the momentary one, which may have
// closed by then.
bool TutorialJourney::ExpectSubjectsFree(const std::string& message, bool whole) {
  bool momentShown = false;
  const std::vector<Rect> guide = GuideRects();
  for (const auto& [id, subjects] : kSpokenOf) {
    const std::string text = LocalText(id);
    // Below nine bytes a beginning is not compared: two kana take 6 bytes in UTF-8 and are passed
    // over, three take 9 and count.
    if (whole ? text != message : message.size() < kTellingBytes || !text.starts_with(message)) continue;
    for (const std::string_view subject : subjects) {
      const std::vector<Node*> nodes = FindMaskTargets(subject);
      if (subject == kMomentary) momentShown = momentShown || !nodes.empty();
      EXPECT_FALSE(whole && subject != kMomentary && nodes.empty()) << subject << " is not shown at: " << message;
      for (const Node* node : nodes) {
        for (const Rect& part : guide) {
          EXPECT_FALSE(Overlap(part, node->CanvasRect())) << "the guide (" << Rows(part) << ") covers " << subject
                                                          << " (" << Rows(node->CanvasRect()) << ") at: " << text;
        }
      }
    }
  }
  return momentShown;
}

void TutorialJourney::WaitForTurn() {
  Node& overlay = *Scenes::Instance().Root().Find("TutorialUI");
  bool momentShown = false;
  TickUntil([&] {
    // The check stands first in the condition because it must run at every tick; behind
    // !momentShown it would stop once the moment had been seen.
    if (ExpectSubjectsFree(Message(), false) && !momentShown) {
      momentShown = true;
      Look();
    }
    return overlay.GetInChildren<TypeEffect>()->IsEndType();
  });
  Look();
  const std::string message = Message();
  if (message == LocalText(kUpgradedMessage)) {
    EXPECT_TRUE(momentShown) << kMomentary << " never showed";
  }
  const bool pointsNext = !overlay.Get<TutorialUI>()->IsNextButtonShown();
  if (pointsNext) TickSeconds(kReading);  // what she speaks of may move into view meanwhile
  // Measured before the pointer comes, as the guide may have left by then; the target is compared
  // with where she stood while speaking.
  const std::vector<Rect> guide = GuideRects();
  ExpectSubjectsFree(message, true);
  if (!pointsNext) return;

  // The pointer shows what to tap only once the tap is taken.
  TickUntil([] { return IsShown("TouchMask/window_"); });
  Look();
  // A failure here returns from this method only. FollowPhase still carries on, and FollowTutorial
  // stops at its next HasFatalFailure check.
  ASSERT_TRUE(IsPointing()) << "the pointer shows before its target takes a tap: " << message;
  const Rect target = View("TouchMask/window_").rect;
  for (const Rect& part : guide)
    EXPECT_FALSE(Overlap(part, target)) << "the guide covers what she speaks of: " << message;
  EXPECT_FALSE(Overlap(View("exitButton_").rect, target)) << "Skip covers the target of: " << message;
  ExpectSkipCoversNoControl(message);
  if (message.find(LocalText(DataMgr::TEXT_NEXT)) != std::string::npos) {
    EXPECT_TRUE(overlay.Get<TutorialUI>()->IsNextButtonShown()) << "no Next to tap for: " << message;
  }
}

void TutorialJourney::FollowPhase() {
  WaitForTurn();
  const std::string message = Message();
  const bool isMergeLesson = message == LocalText(kMergeLesson);
  if (isMergeLesson) MergeByDragging();
  // The merge lesson goes on by Next even if a pointer shows, because the drag has already done
  // what was asked.
  if (IsPointing() && !isMergeLesson) {
    TapNode("TouchMask/window_");
  } else {
    Tap("TutorialUI::OnNextButton");
  }
  // The next message differs as soon as it starts typing, so this does not wait for it to be
  // complete.
  TickUntil([&] { return !IsGuided() || Message() != message; });
}

void TutorialJourney::FollowTutorial() {
  TickUntil([] { return Data().isTutorialMode_g; });
  while (IsGuided() && !HasFatalFailure()) FollowPhase();
  EXPECT_FALSE(Data().isTutorialMode_g);
}

void TutorialJourney::Skip() {
  Tap("TutorialUI::OnExitButton");
  // An overlay that is still there after the tap means that a popup is asking first.
  if (IsGuided()) Tap("PopupControlUI::OnConfirmButton");
}

void TutorialJourney::MergeByDragging() {
  // A reference to the live list, so the later size check sees the merge: two units before the
  // drag, one with two stars after it.
  const auto& units = PlayGameControl::Instance()->buildedUnitTurrets;
  ASSERT_EQ(units.size(), 2u);
  Drag(WorldToCanvas(units[0]->WorldPosition()), WorldToCanvas(units[1]->WorldPosition()));
  TickSeconds(1);
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0]->unitData_.unitStarLevel, 2);
}

void TutorialJourney::Look() {
  ExpectSoundScreen();
  // The counter belongs to the fixture object, so the names run on through all phases of one test:
  // Tutorial00, Tutorial01 and so on.
  Shot(fmt::format("Tutorial{:02}", shots_++));
}

}  // namespace Testing
