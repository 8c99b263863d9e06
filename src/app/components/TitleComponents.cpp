#include "app/components/Components.h"
#include "title/LogoUI.h"
#include "title/TutorialUI.h"

namespace App {

void AddTitleComponents(Engine::ComponentRegistry& components) {
  components.Add<Vask::LogoUI>("LogoUI");
  components.Add<Vask::TutorialUI>("TutorialUI");
}

}  // namespace App
