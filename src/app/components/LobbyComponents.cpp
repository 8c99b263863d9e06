#include "app/components/Components.h"
#include "lobby/ChallengeUI.h"
#include "lobby/HelpPopups.h"
#include "lobby/LobbyUI.h"
#include "lobby/NationOccupyUI.h"
#include "lobby/NationSuppressUI.h"
#include "lobby/StageGeneralUI.h"
#include "lobby/SubMenuUI.h"
#include "lobby/history/HistoryModeSelectUI.h"
#include "lobby/history/StageHistorySlotItemControl.h"
#include "lobby/history/StageHistoryUI.h"

namespace App {

void AddLobbyComponents(Engine::ComponentRegistry& components) {
  components.Add<Vask::AwakenHelpUI>("AwakenHelpUI");
  components.Add<Vask::ChallengeUI>("ChallengeUI");
  components.Add<Vask::CoopEnterHelpUI>("CoopEnterHelpUI");
  components.Add<Vask::HistoryModeSelectUI>("HistoryModeSelectUI");
  components.Add<Vask::LobbyUI>("LobbyUI");
  components.Add<Vask::NationOccupyUI>("NationOccupyUI");
  components.Add<Vask::NationSuppressUI>("NationSuppressUI");
  components.Add<Vask::StageGeneralUI>("StageGeneralUI");
  components.Add<Vask::StageHistorySlotItemControl>("StageHistorySlotItemControl");
  components.Add<Vask::StageHistoryUI>("StageHistoryUI");
  components.Add<Vask::SubMenuUI>("SubMenuUI");
}

}  // namespace App
