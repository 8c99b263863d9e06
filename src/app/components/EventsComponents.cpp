#include "app/components/Components.h"

namespace App {

void AddEventsComponents([[maybe_unused]] Engine::ComponentRegistry& components) {}

}  // namespace App
