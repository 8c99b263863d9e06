#include "app/components/Components.h"
#include "title/LogoUI.h"

namespace App {

void AddTitleComponents(Engine::ComponentRegistry& components) { components.Add<Vask::LogoUI>("LogoUI"); }

}  // namespace App
