#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// Explains the season pass.
// TODO(issue 10): all of it.
class SeasonPassHelpUI : public UIBase {};

}  // namespace Vask
