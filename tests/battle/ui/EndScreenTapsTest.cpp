#include "battle/ui/BattleScreenTest.h"
#include "engine/input/Input.h"

namespace Testing {
using namespace Vask;

/// The end of a battle, met by a player who is still tapping at it. The result screens' buttons stand where Summon did.
class EndScreenTaps : public BattleScreenTest {
 protected:
  void Begin(BattleKind kind, int id) {
    Open(kind, id);
    summon_ = View("summonButton").rect.Center();
  }

  /// Four taps at Summon in a third of a second, as a player gives in the thick of a battle.
  void KeepSummoning() {
    constexpr int kTicksBetweenTaps = 4;
    for (int tap = 0; tap < 4; ++tap) {
      TapAt(summon_);
      Tick(kTicksBetweenTaps);
    }
  }

  static bool IsLeaving() { return Screen().bDisableButton_ || Data().battleNextType_g != BattleNextType::None; }

  Vec2 summon_{};
};

TEST_F(EndScreenTaps, TapsMeantForTheBattleLeaveEachEndScreenShowing) {
  // The nation modes have a result screen of their own.
  for (const auto& [kind, id] : {std::pair{BattleKind::History, 1}, {BattleKind::Occupy, 2}}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Begin(kind, id);
    Battle().GameOver(true);
    TickUntilShown("GameOverUI");
    KeepSummoning();
    EXPECT_TRUE(IsShown("GameOverUI"));

    TickSeconds(0.2f);
    TapAt(summon_);
    ASSERT_TRUE(IsShown("lobbyButton_")) << "a tap once the popup has been seen closes it";
    KeepSummoning();
    EXPECT_TRUE(IsShown("lobbyButton_"));
    EXPECT_FALSE(IsLeaving());

    TickSeconds(0.2f);
    TapAt(summon_);
    EXPECT_TRUE(IsLeaving()) << "a tap once the result has been seen presses what it shows there";
  }
}

TEST_F(EndScreenTaps, APressBegunBeforeAnEndScreenCameIsNoTapOnIt) {
  Begin(BattleKind::History, 1);
  Input::Instance().Press(summon_);
  Battle().GameOver(true);
  TickUntilShown("GameOverUI");
  TickSeconds(0.6f);
  Input::Instance().Release(summon_);
  Tick();
  EXPECT_TRUE(IsShown("GameOverUI"));

  // Held while the popup closes by itself.
  Input::Instance().Press(summon_);
  TickUntilShown("lobbyButton_", Engine::Time::TicksFor(6));
  TickSeconds(0.6f);
  Input::Instance().Release(summon_);
  Tick();
  EXPECT_TRUE(IsShown("lobbyButton_"));
  EXPECT_FALSE(IsLeaving());
}

}  // namespace Testing
