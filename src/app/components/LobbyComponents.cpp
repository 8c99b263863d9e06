/*
 * Registers the lobby classes, including those for stages, history and the two nation modes. The
 * nation part comes in pairs: Occupy and Suppress each have a battle-ready class, a help class, a
 * state class, a main screen and a rank list item. These are separate classes with separate names,
 * so both sides need their own entries.
 */
#include "app/components/Components.h"
#include "lobby/ChallengeUI.h"
#include "lobby/HelpPopups.h"
#include "lobby/LobbyUI.h"
#include "lobby/SubMenuUI.h"
#include "lobby/general/StageGeneralSlotItemControl.h"
#include "lobby/general/StageGeneralUI.h"
#include "lobby/history/HistoryModeSelectUI.h"
#include "lobby/history/StageHistorySlotItemControl.h"
#include "lobby/history/StageHistoryUI.h"
#include "lobby/nation/NationBattleReadyUI.h"
#include "lobby/nation/NationOccupyUI.h"
#include "lobby/nation/NationRankListItemControl.h"
#include "lobby/nation/NationStateUI.h"
#include "lobby/nation/NationSuppressUI.h"

namespace App {

void AddLobbyComponents(Engine::ComponentRegistry& components) {
  // Four help classes in this list, this one, CoopEnterHelpUI and the two for the nation modes,
  // have no header of their own name above.
  components.Add<Vask::AwakenHelpUI>("AwakenHelpUI");
  components.Add<Vask::ChallengeUI>("ChallengeUI");
  components.Add<Vask::CoopEnterHelpUI>("CoopEnterHelpUI");
  components.Add<Vask::HistoryModeSelectUI>("HistoryModeSelectUI");
  components.Add<Vask::LobbyUI>("LobbyUI");
  components.Add<Vask::NationOccupyBattleReadyUI>("NationOccupyBattleReadyUI");
  components.Add<Vask::NationOccupyHelpUI>("NationOccupyHelpUI");
  components.Add<Vask::NationOccupyStateUI>("NationOccupyStateUI");
  components.Add<Vask::NationOccupyUI>("NationOccupyUI");
  components.Add<Vask::NationSuppressBattleReadyUI>("NationSuppressBattleReadyUI");
  components.Add<Vask::NationSuppressHelpUI>("NationSuppressHelpUI");
  components.Add<Vask::NationSuppressStateUI>("NationSuppressStateUI");
  components.Add<Vask::NationSuppressUI>("NationSuppressUI");
  // The rank list items lack the Nation prefix that NationRankListItemControl.h carries, so they
  // sort apart from the other nation entries.
  components.Add<Vask::OccupyRankListItemControl>("OccupyRankListItemControl");
  components.Add<Vask::StageGeneralSlotItemControl>("StageGeneralSlotItemControl");
  components.Add<Vask::StageGeneralUI>("StageGeneralUI");
  components.Add<Vask::StageHistorySlotItemControl>("StageHistorySlotItemControl");
  components.Add<Vask::StageHistoryUI>("StageHistoryUI");
  components.Add<Vask::SubMenuUI>("SubMenuUI");
  components.Add<Vask::SuppressRankListItemControl>("SuppressRankListItemControl");
}

}  // namespace App
