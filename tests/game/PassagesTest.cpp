#include <algorithm>
#include <functional>
#include <string_view>

#include "app/pilot/BattleLaunch.h"
#include "battle/BattleMainMgr.h"
#include "engine/draw/Painter.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using Engine::Bitmap;
using Engine::Pixel;

/// The passages between scenes, looked at frame by frame as the player sees them.
class Passages : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    LobbyJourney::SkipTutorials();
  }

  /// Looks at every few frames until the passage is over, and expects none of them to be black.
  void ExpectNoBlackFrameUntil(std::string_view passage, const std::function<bool()>& over) {
    SCOPED_TRACE(passage);
    constexpr int kTicksBetweenLooks = 3;
    int looks = 0;
    int black = 0;
    TickUntil(
        [&] {
          ++looks;
          black += IsBlack(Engine::Painter::Instance().Screenshot()) ? 1 : 0;
          if (over()) return true;
          Tick(kTicksBetweenLooks - 1);
          return false;
        },
        kPatience);
    EXPECT_EQ(black, 0) << "of " << looks << " frames";
  }

  /// All but a speck of it is too dark to make anything out.
  static bool IsBlack(const Bitmap& frame) {
    constexpr int kDarkest = 24;
    constexpr double kSpeck = 0.005;
    const auto lit = std::count_if(frame.pixels.begin(), frame.pixels.end(), [](const Pixel& pixel) {
      return std::max({pixel.r, pixel.g, pixel.b}) > kDarkest;
    });
    return static_cast<double>(lit) < kSpeck * static_cast<double>(frame.pixels.size());
  }

  static bool Uncovered(std::string_view scene) { return Scene() == scene && !IsShown("fadePanel"); }

  void LoseTheFirstHistoryStage() {
    App::LaunchBattle(GetPilot(), App::BattleKind::History, 1);
    Vask::BattleMainMgr::Instance()->GameOver(false);
    Tap("GameOverUI::OnCloseButton");
  }
};

TEST_F(Passages, NoFrameIsBlackOnTheWayIntoTheLobbyOrThroughItIntoABattle) {
  SkipToTitle();
  Tap("TitleUI::OnGuestButton");
  Tap("PopupControlUI::OnConfirmButton");
  CreateAccount("Newcomer");
  ExpectNoBlackFrameUntil("the first login", [] { return Uncovered("SceneLobby"); });

  LoseTheFirstHistoryStage();
  Tap("BattleUI::OnGoLobby");
  ExpectNoBlackFrameUntil("the way to the lobby", [] { return Uncovered("SceneLobby"); });

  LoseTheFirstHistoryStage();
  Tap("BattleUI::OnHistoryRestartButton");
  ExpectNoBlackFrameUntil("a retry", [] { return Uncovered("SceneBattle"); });
}

}  // namespace
}  // namespace Testing
