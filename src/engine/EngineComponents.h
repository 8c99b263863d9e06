#pragma once

namespace Engine {

class ComponentRegistry;

/// Adds the engine's own pictures, texts, controls and effects.
void AddEngineComponents(ComponentRegistry& components);

}  // namespace Engine
