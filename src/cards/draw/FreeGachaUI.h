#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The draw with tickets.
// TODO(issue 9): all of it.
class FreeGachaUI : public UIBase {};

}  // namespace Vask
