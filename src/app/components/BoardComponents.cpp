#include "app/components/Components.h"

namespace App {

void AddBoardComponents([[maybe_unused]] Engine::ComponentRegistry& components) {}

}  // namespace App
