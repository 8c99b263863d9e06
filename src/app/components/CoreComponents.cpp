#include "app/components/Components.h"
#include "core/TableLoader.h"

namespace App {

void AddCoreComponents(Engine::ComponentRegistry& components) { components.Add<TableLoader>("TableLoader"); }

}  // namespace App
