#include "app/components/Components.h"

namespace App {

void AddSkillsComponents([[maybe_unused]] Engine::ComponentRegistry& components) {}

}  // namespace App
