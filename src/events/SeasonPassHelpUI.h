#pragma once

#include "lobby/HelpPopups.h"

namespace Vask {

/// Explains the season pass.
class SeasonPassHelpUI : public HelpPopup {};

}  // namespace Vask
