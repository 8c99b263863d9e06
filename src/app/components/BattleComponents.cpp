#include "app/components/Components.h"

namespace App {

void AddBattleComponents([[maybe_unused]] Engine::ComponentRegistry& components) {}

}  // namespace App
