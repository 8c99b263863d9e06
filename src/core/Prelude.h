#pragma once

// What every component of the game stands on.
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Vask {
using namespace Engine;
}  // namespace Vask
