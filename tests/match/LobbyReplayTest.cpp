#include <algorithm>
#include <array>

#include "app/pilot/BattleLaunch.h"
#include "battle/BattleMainMgr.h"
#include "battle/ui/BattleUI.h"
#include "board/Board.h"
#include "board/Turret.h"
#include "match/CmdHandler.h"
#include "support/BattleCourse.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;
using Engine::Vec2;

/// Ticks between a person's inputs, in turn: never two in one tick, and seldom the same gap twice.
constexpr std::array kTicksBetweenInputs{7, 12, 5, 20, 9, 15, 6, 31};
/// Of this many moves, one drags a unit to a free slot, if there is one.
constexpr int kMovesPerShift = 5;
constexpr int kLongestBattleTicks = 900 * 60;
/// A replay that runs this long past the last moment of its battle is another battle.
constexpr int kOvertimeTicks = 60 * 60;
/// Where both are shown side by side, if the environment asks for pictures.
constexpr int kShownFrame = 60 * 60;

BattleMainMgr& Battle() { return *BattleMainMgr::Instance(); }
Board& Mine() { return Board::Of(false); }
int Frame() { return CmdHandler::Instance()->frameIndex_; }
Vec2 PixelOfSlot(int slot) { return Engine::WorldToCanvas(Mine().SlotPosition(slot)); }

std::optional<int> FreeSlot() {
  for (int slot = 0; slot < Board::kSlots; ++slot) {
    const auto& units = Mine().buildedUnitTurrets;
    if (std::none_of(units.begin(), units.end(), [&](const Turret* unit) { return unit->buildSlotIndex == slot; })) {
      return slot;
    }
  }
  return std::nullopt;
}

/// Two units of one card and star, the first of which may be dragged onto the second.
std::optional<std::pair<const Turret*, const Turret*>> MergeablePair() {
  const auto& units = Mine().buildedUnitTurrets;
  for (auto source = units.begin(); source != units.end(); ++source) {
    const GeneralData& data = (*source)->unitData_;
    if ((*source)->bSilent_ || data.unitStarLevel == DataMgr::MAX_UNIT_STAR_LEVEL) continue;
    const auto target = std::find_if(source + 1, units.end(), [&](const Turret* unit) {
      return unit->unitData_.generalInfo == data.generalInfo && unit->unitData_.unitStarLevel == data.unitStarLevel;
    });
    if (target != units.end()) return std::pair{*source, *target};
  }
  return std::nullopt;
}

class LobbyReplay : public LobbyJourney {
 protected:
  void TapQuickMatch() {
    Tap("LobbyBattleUI::OnPvpButton");
    Tap("BattleModeUI::OnPlayQuickButton");
  }

  /// Plays the battle on the screen to its end as a person does: a summon, a merge, a unit moved to a free slot or a
  /// card's level, with some ticks between one input and the next.
  Course PlayToTheEnd() {
    Course course;
    for (int move = 0; !Battle().bGameOver_; ++move) {
      if (Frame() > kLongestBattleTicks) throw std::runtime_error("the battle does not end");
      for (int ticks = kTicksBetweenInputs[move % kTicksBetweenInputs.size()]; ticks > 0; --ticks) {
        Tick();
        course.Note();
      }
      if (Battle().bStart_ && !Battle().bGameOver_) MakeAMove(move);
      course.Note();
      if (!shownFrame_ && Frame() >= kShownFrame) {
        shownFrame_ = Frame();
        Shot("quick-match");
      }
    }
    course.End();
    return course;
  }

  void MakeAMove(int move) {
    Board& board = Mine();
    const std::optional<int> free = FreeSlot();
    if (move % kMovesPerShift == 0 && free && !board.buildedUnitTurrets.empty()) {
      return Drag(PixelOfSlot(board.buildedUnitTurrets.front()->buildSlotIndex), PixelOfSlot(*free));
    }
    if (free && board.currentSP_ >= board.bulidSP_) return Tap("BattleUI::OnBuildUnitTurret");
    if (const auto pair = MergeablePair()) {
      return Drag(PixelOfSlot(pair->first->buildSlotIndex), PixelOfSlot(pair->second->buildSlotIndex));
    }
    const auto lowest =
        std::min_element(board.myGeneralDeck.begin(), board.myGeneralDeck.end(),
                         [](const auto& a, const auto& b) { return a.unitInGameLevel < b.unitInGameLevel; });
    if (lowest->unitInGameLevel < DataMgr::MAX_UNIT_LEVEL &&
        board.currentSP_ >= DataMgr::GetInGameUnitLevelUpCost(lowest->unitInGameLevel)) {
      Tap("PlayGameControl::OnCardDeckSlot", lowest->deckIndex_);
    }
  }

  void ReturnToLobby() {
    TickSeconds(1);
    Tap("GameOverUI::OnCloseButton");
    TickSeconds(2);
    Tap("BattleUI::OnGoLobby");
    WaitForLobby();
    CloseScreens();
  }

  /// Opens the kept replay from the lobby and watches it to its end, or well past that of the battle.
  Course WatchTheReplay(const Course& battle) {
    Tap("LobbyUI::OnGoReplay");
    TickUntilScene("SceneBattle");
    Course course;
    while (!Battle().bGameOver_ && Frame() < battle.LastFrame() + kOvertimeTicks) {
      Tick();
      course.Note();
      if (Frame() == shownFrame_) Shot("quick-match-replay");
    }
    course.End();
    return course;
  }

 private:
  std::optional<int> shownFrame_;
};

TEST_F(LobbyReplay, AQuickMatchWithTheComputerPlaysBackAsItWent) {
  TapQuickMatch();
  TickUntilScene("SceneBattle");
  ASSERT_TRUE(Data().bPvpBotMode_g);
  const Course battle = PlayToTheEnd();
  ReturnToLobby();
  ExpectSameBattle(battle, WatchTheReplay(battle));
}

// A replay has no result of its own: what its result screen offers to start, as another attempt at the stage, the
// next stage or the region again, leads back to the lobby and starts nothing there, at no cost.
TEST_F(LobbyReplay, AStageReplaysResultStartsNoOtherBattle) {
  struct Offer {
    const char* name;
    App::BattleKind kind;
    void (BattleUI::*button)();
  };
  const Offer offers[] = {{"another attempt", App::BattleKind::History, &BattleUI::OnHistoryRestartButton},
                          {"the next stage", App::BattleKind::History, &BattleUI::OnHistoryNextBattleButton},
                          {"the next general stage", App::BattleKind::General, &BattleUI::OnGeneralNextBattleButton},
                          {"the region again", App::BattleKind::Occupy, &BattleUI::OnRestartChallengeButton}};
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.name);
    App::LaunchBattle(GetPilot(), offer.kind);
    TickUntil([] { return Battle().bStart_; });
    Battle().GameOver(true);
    TickSeconds(2);
    ReturnToLobby();
    const int stamina = Me().stamina_;
    Tap("LobbyUI::OnGoReplay");
    TickUntilScene("SceneBattle");
    ForgetPosts();
    TickUntil([] { return Battle().bStart_; });
    Battle().GameOver(true);
    TickSeconds(2);
    (BattleUI::Instance()->*offer.button)();
    TickSeconds(5);
    EXPECT_EQ(Me().stamina_, stamina);
    ASSERT_EQ(Scene(), "SceneLobby");
    WaitForLobby();
    CloseScreens();
  }
}

}  // namespace
}  // namespace Testing
