#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// Explains what a co-operative battle costs.
// TODO(issue 10): all of it.
class CoopEnterHelpUI : public UIBase {};

}  // namespace Vask
