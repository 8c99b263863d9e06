#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The odds of a draw box.
// TODO(issue 9): all of it.
class GachaDropRateUI : public UIBase {};

}  // namespace Vask
