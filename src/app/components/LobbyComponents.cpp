#include "app/components/Components.h"

namespace App {

void AddLobbyComponents([[maybe_unused]] Engine::ComponentRegistry& components) {}

}  // namespace App
