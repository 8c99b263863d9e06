/*
 * Registers the battle classes under the names by which layouts ask for them. GameComponents calls
 * the function with a registry that it passes through all the lists, and the finished registry
 * goes to the engine's runtime. Each entry pairs a class with a string that spells the same name
 * without the namespace.
 */
#include "app/components/Components.h"
#include "battle/BattleMainMgr.h"
#include "battle/BattleSetting.h"
#include "battle/ReplayControl.h"
#include "battle/Waypoints.h"
#include "battle/modes/BattleGameModePvp.h"
#include "battle/modes/BattleGameModeStage.h"
#include "battle/modes/BattleGameModeWave.h"
#include "battle/modes/NationModes.h"
#include "battle/ui/BattleCardMiniSlotControl.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CutInUI.h"
#include "battle/ui/RandomBossRouletteUI.h"
#include "battle/ui/results/DeckReport.h"
#include "battle/ui/results/GameOverUI.h"
#include "battle/ui/results/ResultChallengeUI.h"
#include "battle/ui/results/ResultUI.h"

namespace App {

// The compiler checks the type but not the string, so after a class is renamed the string has to
// be kept in step with the layouts by hand.
void AddBattleComponents(Engine::ComponentRegistry& components) {
  using namespace Vask;
  components.Add<BattleCardMiniSlotControl>("BattleCardMiniSlotControl");
  components.Add<BattleGameModeNationOccupy>("BattleGameModeNationOccupy");
  components.Add<BattleGameModeNationSuppress>("BattleGameModeNationSuppress");
  components.Add<BattleGameModePvp>("BattleGameModePvp");
  components.Add<BattleGameModeStage>("BattleGameModeStage");
  components.Add<BattleGameModeWave>("BattleGameModeWave");
  components.Add<BattleMainMgr>("BattleMainMgr");
  components.Add<BattleSetting>("BattleSetting");
  components.Add<BattleUI>("BattleUI");
  // This class and the three other waypoint controls in the list have no header of their own name
  // above.
  components.Add<CoNetWaypointsControl>("CoNetWaypointsControl");
  components.Add<CoWaypointsControl>("CoWaypointsControl");
  components.Add<CutInUI>("CutInUI");
  components.Add<DeckReport>("DeckReport");
  components.Add<GameOverUI>("GameOverUI");
  components.Add<NetWaypointsControl>("NetWaypointsControl");
  components.Add<RandomBossRouletteUI>("RandomBossRouletteUI");
  components.Add<ReplayControl>("ReplayControl");
  components.Add<ResultChallengeUI>("ResultChallengeUI");
  components.Add<ResultUI>("ResultUI");
  components.Add<WaypointsControl>("WaypointsControl");
}

}  // namespace App
