#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The odds of the draw with tickets.
// TODO(issue 9): all of it.
class FreeGachaDropRateUI : public UIBase {};

}  // namespace Vask
