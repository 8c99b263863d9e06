#pragma once

#include "engine/layout/ComponentRegistry.h"

namespace App {

/// Every class of the game that a layout may name.
Engine::ComponentRegistry GameComponents();

// One list to a room, each in a file of its own.
void AddCoreComponents(Engine::ComponentRegistry& components);
void AddTitleComponents(Engine::ComponentRegistry& components);
void AddLobbyComponents(Engine::ComponentRegistry& components);
void AddCardsComponents(Engine::ComponentRegistry& components);
void AddEventsComponents(Engine::ComponentRegistry& components);
void AddBattleComponents(Engine::ComponentRegistry& components);
void AddBoardComponents(Engine::ComponentRegistry& components);
void AddSkillsComponents(Engine::ComponentRegistry& components);
void AddMatchComponents(Engine::ComponentRegistry& components);

}  // namespace App
