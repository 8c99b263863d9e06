/*
 * Tests the tutorial overlay in the lobby with short tutorials made up on the spot. Say,
 * PointAtShopTab and PointAt build single phases, and TutorialOverlay::Show strings them together
 * and starts them. The tests then act through the helpers of TutorialJourney, so WaitForTurn also
 * brings its checks on covered subjects and controls into each test that calls it. Timing matters
 * in many of them: they look at the overlay before, while and after a message types or a mask
 * opens.
 */
#include <fmt/format.h>

#include "engine/base/Settings.h"
#include "engine/layout/Element.h"
#include "engine/layout/Template.h"
#include "engine/scene/Scenes.h"
#include "match/ui/BattleModeUI.h"
#include "match/ui/LobbyBattleUI.h"
#include "title/tutorial/TutorialJourney.h"
#include "title/tutorial/TutorialUI.h"
#include "title/tutorial/TypeEffect.h"

namespace Testing {
namespace {

using namespace Vask;
using enum TutorialNextType;

constexpr int kFirst = 7002;
constexpr int kSecond = 7003;
// Showing this message posts to tutorialGainApi, which the reward test relies on.
constexpr int kRewardMessage = 7023;

TutorialPhaseInfo Say(int message, TutorialNextType next = NextByButton) {
  return {.msgLocalId = message, .nextType = next};
}

TutorialPhaseInfo PointAtShopTab(TutorialNextType next = NextByMask) {
  return {.msgLocalId = kFirst,
          .nextType = next,
          .maskAnchor = TutorialAnchor::LobbyBottom,
          .touchMaskName = "Tutorial/ShopTabMask"};
}

TutorialPhaseInfo PointAt(int target, int message = kFirst) {
  return {.msgLocalId = message,
          .nextType = NextByMask,
          .maskAnchor = TutorialAnchor::Object,
          .uiObjectIndex = target,
          .touchMaskName = "Tutorial/Mask"};
}

/// The overlay in the lobby, with phases of the test's own.
class TutorialOverlay : public TutorialJourney {
 protected:
  static TutorialUI& Overlay() { return *Lobby().tutorialUI_; }

  // ShowTutorial gets the address of the record, so it is kept in the fixture and not in a local.
  // A second call overwrites the record of the tutorial before it.
  void Show(std::vector<TutorialPhaseInfo> phases, int id = 1) {
    info_ = {.id = id, .phaseList_ = std::move(phases)};
    Overlay().ShowTutorial(&info_);
  }

 private:
  TutorialInfo info_;
};

TEST_F(TutorialOverlay, TypesWholeCharactersAndNextCompletesTheMessageBeforeItGoesOn) {
  UseLanguage(LanguageType::Jp);
  Show({Say(kFirst), Say(kSecond, End)});
  TickSeconds(0.11f);
  // Two characters, which are six bytes in UTF-8: the text must never be cut inside a character.
  EXPECT_EQ(Message(), "よう");
  Tap("TutorialUI::OnNextButton");
  TickSeconds(0.2f);
  EXPECT_EQ(Message(), LocalText(kFirst));

  // The first Back leaves the completed message for the second one, and the next Back completes
  // that while it is still typing.
  Back();
  Back();
  EXPECT_EQ(Message(), LocalText(kSecond));
  // One more Back does not close the last phase at once: it is still there after 0.25 seconds and
  // gone 0.1 seconds later, by itself.
  Back();
  TickSeconds(0.25f);
  EXPECT_TRUE(Data().isTutorialMode_g);
  TickSeconds(0.1f);
  EXPECT_FALSE(IsGuided() || Data().isTutorialMode_g);
}

TEST_F(TutorialOverlay, AMaskLeavesNothingButItsTargetAndSkip) {
  // The second phase has no message and ends the tutorial, so the tap on the target is expected to
  // close the overlay directly.
  Show({PointAtShopTab(), Say(0, End)});
  TickUntil([] { return Overlay().GetNode().Find("TouchMask") != nullptr; });
  EXPECT_TRUE(IsShown("touchMaskBottomRoot_/TouchMask"));
  TickSeconds(0.9f);
  // The mask exists by now but does not let taps through yet, not even to its target.
  EXPECT_FALSE(CanTap("NestedScrollManager::MenuClick", 0));
  WaitForTurn();
  // Back must not get past a phase that waits for its mask; the list below would differ if it did.
  Back();
  std::vector<std::string> reachable;
  for (const App::NodeView& view : App::ViewScreen()) {
    if (view.control && view.control->reachable) reachable.push_back(view.control->tap);
  }
  EXPECT_THAT(reachable, testing::ElementsAre("NestedScrollManager::MenuClick", "TutorialUI::OnExitButton"));

  Tap("NestedScrollManager::MenuClick", 0);
  EXPECT_FALSE(IsGuided() || Data().isTutorialMode_g);
}

TEST_F(TutorialOverlay, AMaskWithAButtonGoesOnByEitherAndNoMaskOutlivesItsPhase) {
  const std::function<void()> ways[] = {
      [this] { Tap("TutorialUI::OnNextButton"); },
      [this] { Tap("NestedScrollManager::MenuClick", 0); },
      [this] {
        // Skipping ends the whole tutorial, so a new one with the second message alone follows,
        // and the checks after the three ways can be the same.
        Skip();
        Show({Say(kSecond)});
      },
  };
  for (const auto& goOn : ways) {
    Show({PointAtShopTab(NextByMaskAndButton), Say(kSecond)});
    WaitForTurn();
    goOn();
    WaitForTurn();
    EXPECT_EQ(Message(), LocalText(kSecond));
    EXPECT_FALSE(IsShown("TouchMask") || CanTap("NestedScrollManager::MenuClick"));
  }
}

TEST_F(TutorialOverlay, APhaseThatIsLeftEarlyLeavesNeitherItsTypingNorItsMaskBehind) {
  const TypeEffect& typing = *Overlay().GetNode().GetInChildren<TypeEffect>();
  const std::string next = LocalText(kSecond);
  // Leaves the first phase once in the middle of its typing and once after it, when the mask is
  // still to come.
  for (const bool typed : {false, true}) {
    Show({PointAtShopTab(), Say(kSecond)});
    if (typed) TickUntil([&typing] { return typing.IsEndType(); });
    Tick(31);  // out of step with the typing
    // Called directly, so that leaving does not depend on a pointer being there to tap.
    Overlay().OnTutorialMask();

    // Only the new message types, one character after another, and it ends only once it is whole.
    std::string shown;
    for (int tick = 0; tick < Time::TicksFor(8); ++tick) {
      Tick();
      const std::string now = Message();
      // Each text must extend the last one and begin the new message. A leftover of the first
      // message, or a second typing running alongside, would break one of the two.
      ASSERT_TRUE(now.starts_with(shown) && next.starts_with(now)) << "\"" << shown << "\" became \"" << now << '"';
      ASSERT_TRUE(!typing.IsEndType() || now == next) << now;
      shown = now;
    }
    EXPECT_EQ(shown, next);
    // The block is still up, so the mask of the phase that was left has not opened over the new
    // message.
    EXPECT_TRUE(IsShown("backTouchBlock_") && View("tutorialChatAni_").onScreen);
  }
}

TEST_F(TutorialOverlay, WhereNothingIsInHerWayTheGuideStandsInHerFirstPlaceWithHerFigure) {
  Show({Say(kFirst)});
  WaitForTurn();
  EXPECT_TRUE(IsShown("charImg_"));
  const Node& first = Overlay().GetNode().Find("guidePlaces_")->Child(0);
  EXPECT_EQ(View("tutorialCharAni_").rect.min.y, first.CanvasRect().min.y);
}

TEST_F(TutorialOverlay, SkipTakesTheFirstOfTheFreePlacesInTheOrderThatTheLayoutNames) {
  OpenPage(LobbyPage::Guild);  // which is not offered yet, and so leaves many places free
  Show({PointAtShopTab(), Say(0, End)});
  WaitForTurn();
  // Gathers what Skip has to keep clear of: the pointer's window and every control on the screen
  // outside the overlay.
  std::vector<Rect> taken{View("TouchMask/window_").rect};
  for (const App::NodeView& view : App::ViewScreen()) {
    if (view.control && view.onScreen && view.path.find("TutorialUI") == std::string::npos) taken.push_back(view.rect);
  }
  std::vector<Rect> free;
  for (const Node* place : Overlay().GetNode().Find("skipPlaces_")->Children()) {
    const Rect rect = place->CanvasRect();
    if (std::ranges::none_of(taken, [&](const Rect& r) { return !r.Intersection(rect).IsEmpty(); })) {
      free.push_back(rect);
    }
  }
  // With a single free place, taking the first would prove nothing about the order.
  ASSERT_GT(free.size(), 1u) << "the fixture needs a choice";
  const auto where = [](const Rect& r) { return fmt::format("{:.0f} {:.0f}", r.Center().x, r.Center().y); };
  EXPECT_EQ(where(View("exitButton_").rect), where(free.front()));
}

TEST_F(TutorialOverlay, AMaskStaysShutUntilItsTargetIsShown) {
  constexpr int kPracticeButton = 1;
  Show({PointAt(kPracticeButton)});
  TickSeconds(8);
  // The block is down as well, so IsPointing can only be false because the window itself is
  // missing.
  EXPECT_FALSE(IsShown("backTouchBlock_") || IsPointing());
  Lobby().lobbyBattleUI_->battleModeUI_->ShowUI(false);
  Tick(2);
  EXPECT_TRUE(CanTap("BattleModeUI::OnPlayPraticeButton"));
}

TEST_F(TutorialOverlay, ATargetCannotBeScrolledAwayThroughItsWindow) {
  constexpr int kDrawBox = 2;
  OpenPage(LobbyPage::Shop);
  Show({PointAt(kDrawBox, kRewardMessage)});
  WaitForTurn();
  const Vec2 target = View("TouchMask/window_").rect.Center();
  // The drag starts inside the window, where touches reach the page below, and is long enough to
  // move a list that would scroll.
  Drag(target, target + Vec2{0, 700});
  TickSeconds(1);
  EXPECT_EQ(View("TouchMask/window_").rect.Center(), target);
  EXPECT_TRUE(CanTap("ShopUI::OnGotchaBoxBuyButton", 0));
}

TEST_F(TutorialOverlay, OnlyTheThirdTutorialAsksBeforeItIsLeft) {
  Show({Say(kFirst)}, 3);
  Tap("TutorialUI::OnExitButton");
  EXPECT_TRUE(ShowsText(LocalText(DataMgr::TEXT_ASK_TUTORIAL_END)));
  Tap("PopupControlUI::OnCancelButton");
  EXPECT_TRUE(IsGuided());

  // Replaces the third tutorial, which is still running because the popup was cancelled.
  Show({Say(kFirst)}, 4);
  Tap("TutorialUI::OnExitButton");
  EXPECT_FALSE(IsGuided());
}

TEST_F(TutorialOverlay, TheRewardIsAskedForOnceAndOnlyASoundReplyChangesThePurse) {
  // The cases share one purse and their order counts: the first three must leave it at 0, and only
  // the last fills it. The third reply reports success but lacks moneySilver, so its 9 gold must
  // not be taken over either. The last one's silver is more than 32 bits hold.
  const struct {
    const char* reply;
    const char* gold;
    bool toast;
  } cases[] = {
      {R"({"result":1})", "0", true},
      {R"({"result":7})", "0", false},
      {R"({"result":0,"cashGold":9,"tutorialStep":1})", "0", true},
      {R"({"result":0,"cashGold":1200,"moneySilver":5000000000,"tutorialStep":1})", "1,200", false},
  };
  Me().cashGold_ = 0;
  Lobby().UpdateMyCash();
  for (const auto& [reply, gold, toast] : cases) {
    SCOPED_TRACE(reply);
    Script(&Api::tutorialGainApi, reply);
    // Clears the earlier cases' requests, so that the count of one below belongs to this reply
    // alone.
    ForgetPosts();
    Show({Say(kRewardMessage)});
    Settle();
    EXPECT_EQ(TextOf("cashGoldText_"), gold);
    EXPECT_EQ(!Toast().empty(), toast);
    TickSeconds(5);
    EXPECT_EQ(Posts(&Api::tutorialGainApi).size(), 1u);
  }
  EXPECT_EQ(Me().moneySilver_, 5'000'000'000);
  EXPECT_EQ(Me().tutorialStep_, 1);
}

TEST_F(TutorialOverlay, ATutorialEndsWithItsSceneAndNoneBeginsUnderAReturnAction) {
  Show({Say(kFirst)});
  // Clears the stored setting so that a tutorial can begin on the return to the lobby. The first
  // return carries an action and must start none; the plain return then shows that one was due.
  Settings::Instance().Delete("tutorial3");
  ReturnFromBattle(BattleNextType::GoToHistoryList);
  EXPECT_FALSE(Data().isTutorialMode_g);
  ReturnFromBattle();
  EXPECT_TRUE(Data().isTutorialMode_g && IsGuided());
}

TEST_F(TutorialOverlay, AHostWhoseSubjectNamesNoMessageIsRefused) {
  int host = 0;
  // No number at all, a number without its colon, and a colon without a number. Each follows a
  // well-formed entry, and the error has to quote the bad one.
  for (const std::string entry : {"stats", "7029stats", "x:stats"}) {
    // A fresh name for each entry, so that no load can meet the layout of the one before.
    const std::string name = fmt::format("Test/Overlay{}", host++);
    Devices().assets.Override(name + ".xml",
                              fmt::format(R"(<Include src="Title/TutorialUI" guideSubjects_="7005:desc {}"/>)", entry));
    EXPECT_THAT([&name] { Engine::Template::Load(name).Instantiate(Engine::Scenes::Instance().Root()); },
                testing::ThrowsMessage<Engine::LayoutError>(testing::HasSubstr('"' + entry + '"')));
  }
}

}  // namespace
}  // namespace Testing
