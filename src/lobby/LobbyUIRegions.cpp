#include "lobby/LobbyUI.h"

namespace Vask {

// TODO(issue 11): fetch the regions of the two nation modes.
void LobbyUI::SendNationConquestRegionList() {}
void LobbyUI::SendNationSuppressionList() {}

}  // namespace Vask
