/*
 * Opens the attendance and level-up screens with values set directly in the client's data and
 * checks their marks, texts and animation.
 */
#include "engine/motion/Animator.h"
#include "events/AccountLvUpUI.h"
#include "events/AttendanceUI.h"
#include "events/RewardsTest.h"

namespace Testing {
namespace {

using namespace Vask;

using AttendanceUITest = RewardsTest;
using AccountLvUpUITest = RewardsTest;

TEST_F(AttendanceUITest, MarksTheDaysAttended) {
  // The screen has 25 days: 20 attended leave 5, and 99 is held at 25 with none left. The first
  // case names the tuple type that the other braces take.
  for (const auto& [count, marked, left] : {std::tuple(0, 0u, "D-25"), {20, 20u, "D-05"}, {99, 25u, "D-00"}}) {
    Me().attendanceCnt_ = count;
    NodeOf("AttendanceUI").Get<AttendanceUI>()->ShowUI();
    Tap("AttendanceListSlotControl::OnGetButton");
    EXPECT_EQ(Views("compltedIcon_").size(), marked);
    EXPECT_EQ(TextOf("ddayText_"), left);
    Back();
  }
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  EXPECT_TRUE(PostedInOrder({}));
}

TEST_F(AccountLvUpUITest, UnfurlsTheNationsBannerAndThenIdles) {
  const Animator& animator = *Lobby().levelUpUI_->GetNode().GetInChildren<Animator>();
  // Both nations wear the same skin. The second round also shows that opening the screen again
  // starts from the first clip, although the animator was left idling.
  for (const int nation : {2, 7}) {
    Me().myNation_ = nation;
    Lobby().levelUpUI_->SetEnableUI(true);
    EXPECT_EQ(animator.CurrentSkin(), "Red");
    EXPECT_EQ(animator.CurrentClip(), "Start");
    TickSeconds(1.5f);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    EXPECT_EQ(TextOf("crest/levelText_"), "4");
    Back();
    EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  }
}

}  // namespace
}  // namespace Testing
