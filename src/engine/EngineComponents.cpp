#include "engine/EngineComponents.h"

#include "engine/layout/ComponentRegistry.h"

namespace Engine {

void AddEngineComponents([[maybe_unused]] ComponentRegistry& components) {}

}  // namespace Engine
