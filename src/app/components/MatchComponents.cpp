/*
 * Adds the classes from match/ui to the shared registry, as the last list that GameComponents
 * calls.
 */
#include "app/components/Components.h"
#include "match/ui/BattleFriendsUI.h"
#include "match/ui/BattleModeUI.h"
#include "match/ui/BattleSearchUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace App {

void AddMatchComponents(Engine::ComponentRegistry& components) {
  // This class and the next two have no header of their own name above; BattleFriendsUI.h comes
  // nearest.
  components.Add<Vask::BattleFriendsEnterRoomUI>("BattleFriendsEnterRoomUI");
  components.Add<Vask::BattleFriendsMakeRoomUI>("BattleFriendsMakeRoomUI");
  components.Add<Vask::BattleFriendsModeUI>("BattleFriendsModeUI");
  components.Add<Vask::BattleModeUI>("BattleModeUI");
  components.Add<Vask::BattleSearchUI>("BattleSearchUI");
  components.Add<Vask::LobbyBattleUI>("LobbyBattleUI");
}

}  // namespace App
