#include "app/components/Components.h"

namespace App {

void AddCardsComponents([[maybe_unused]] Engine::ComponentRegistry& components) {}

}  // namespace App
