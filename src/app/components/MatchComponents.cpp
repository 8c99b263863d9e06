#include "app/components/Components.h"

namespace App {

void AddMatchComponents([[maybe_unused]] Engine::ComponentRegistry& components) {}

}  // namespace App
