#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The bonds between generals.
// TODO(issue 9): all of it.
class GeneralCoupleUI : public UIBase {};

}  // namespace Vask
