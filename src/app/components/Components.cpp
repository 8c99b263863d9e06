/*
 * Builds one registry by passing it through the nine lists in turn, then hands it over by value.
 */
#include "app/components/Components.h"

namespace App {

Engine::ComponentRegistry GameComponents() {
  Engine::ComponentRegistry components;
  // A new list needs its call here, or its classes stay out of the registry.
  AddCoreComponents(components);
  AddTitleComponents(components);
  AddLobbyComponents(components);
  AddCardsComponents(components);
  AddEventsComponents(components);
  AddBattleComponents(components);
  AddBoardComponents(components);
  AddSkillsComponents(components);
  AddMatchComponents(components);
  return components;
}

}  // namespace App
