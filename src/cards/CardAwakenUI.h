#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// Awakens a card.
// TODO(issue 9): all of it.
class CardAwakenUI : public UIBase {};

}  // namespace Vask
